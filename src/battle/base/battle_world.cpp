#include "battle/base/battle_world.h"

#include "engine/core/error.h"

namespace hx {

void BattleWorldLink::Link(World& world) {
    World*& linked = Engine::Service<BattleWorldLink>()._world;
    if (linked && linked != &world) throw Error("The battle is linked to another world already");
    linked = &world;
}

void BattleWorldLink::ThrowUnlinked() { throw Error("No world is linked to the battle"); }

}  // namespace hx
