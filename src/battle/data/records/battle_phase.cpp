#include "battle/data/records/battle_phase.h"

#include "engine/ecs/world.h"

namespace hx {

BattlePhase& BattlePhase::Current() { return World::Default().Held<BattlePhase>(); }

}  // namespace hx
