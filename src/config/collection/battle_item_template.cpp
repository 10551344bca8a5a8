/*
 * Pairs each column name of a battle item row with the field that holds its value.
 */
#include "config/collection/battle_item_template.h"

#include "engine/core/fields.h"

namespace hx {

void BattleItemTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Type", Type);
    fields("SubType", SubType);
    fields("EffectId", EffectId);
    fields("UseCount", UseCount);
}

}  // namespace hx
