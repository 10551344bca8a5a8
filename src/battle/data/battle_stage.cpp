#include "battle/data/battle_stage.h"

#include "engine/ecs/world.h"

namespace hx {

Ref<BattleStage> BattleStage::Current() { return World::Default().Held<BattleStageLink>().stage; }

void BattleStage::Link(const Ref<BattleStage>& stage) { World::Default().Held<BattleStageLink>().stage = stage; }

}  // namespace hx
