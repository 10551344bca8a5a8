/*
 * Reaches the current lineup by casting the current battle stage.
 */
#include "battle/scene/lineup/battle_lineup.h"

#include "battle/data/battle_stage.h"

namespace hx {

Ref<BattleLineup> BattleLineup::Current() { return BattleStage::Current().As<BattleLineup>(); }

}  // namespace hx
