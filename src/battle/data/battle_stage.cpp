/*
 * Reads and replaces the stage in one held record, so a newly linked stage displaces the previous
 * one.
 */
#include "battle/data/battle_stage.h"

#include "battle/base/held_field.h"

namespace hx {

const Ref<BattleStage>& BattleStage::Current() { return HeldRecord<BattleStageLink>().stage; }

void BattleStage::Link(const Ref<BattleStage>& stage) { HeldRecord<BattleStageLink>().stage = stage; }

}  // namespace hx
