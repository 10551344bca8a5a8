#include "battle/flow/commands/battle_controls.h"

#include "engine/ecs/world.h"

namespace hx {

BattleControls& BattleControls::Current() { return World::Default().Held<BattleControls>(); }

}  // namespace hx
