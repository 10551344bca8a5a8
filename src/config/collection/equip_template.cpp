/*
 * Pairs each column name of an equipment row with its field; the row needs no further work after
 * it is read.
 */
#include "config/collection/equip_template.h"

#include "engine/core/fields.h"

namespace hx {

void EquipTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Type", Type);
    fields("SubType", SubType);
    fields("DamFeatures", DamFeatures);
    fields("DefFeatures", DefFeatures);
    fields("Level", Level);
    fields("BasicId", BasicId);
    fields("EquipSkillId", EquipSkillId);
}

}  // namespace hx
