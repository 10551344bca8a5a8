/*
 * Binds the columns of a stage event, covering its fights, encounters, drops and attribute
 * changes. The nested records describe themselves, and the row's Describe passes them on as single
 * fields.
 */
#include "config/journey/stage_event_template.h"

#include "engine/core/fields.h"

namespace hx {

void StageEventTemplate::BattleEventData_::Describe(Fields& fields) {
    fields("BattleType", BattleType);
    fields("ID", ID);
}

void StageEventTemplate::ShopEventData_::Describe(Fields& fields) {
    fields("TypeId", TypeId);
    fields("PW", PW);
    fields("SubTypeId", SubTypeId);
}

// Boss and elite records name their attribute column differently from the plain one, while Num is
// common to all three. Each therefore needs its own type and Describe; a shared one would look for
// the wrong key.
void StageEventTemplate::DifficultyDegreeBoss_::Describe(Fields& fields) {
    fields("AttributeBoss", AttributeBoss);
    fields("Num", Num);
}

void StageEventTemplate::DifficultyDegreeElite_::Describe(Fields& fields) {
    fields("AttributeElite", AttributeElite);
    fields("Num", Num);
}

void StageEventTemplate::DifficultyDegree_::Describe(Fields& fields) {
    fields("Attribute", Attribute);
    fields("Num", Num);
}

void StageEventTemplate::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Group", Group);
    fields("Days", Days);
    fields("Energy", Energy);
    fields("BattleEventData", BattleEventData);
    fields("ShopEventDatas", ShopEventDatas);
    fields("FirstDropId", FirstDropId);
    fields("DropId", DropId);
    fields("Bgm", Bgm);
    fields("DifficultyDegreeBosss", DifficultyDegreeBosss);
    fields("DifficultyDegreeElites", DifficultyDegreeElites);
    fields("DifficultyDegrees", DifficultyDegrees);
}

}  // namespace hx
