/*
 * Keeps the list of worlds linked to the battle, with one pointer to the game's world and one to
 * the world currently lent. The state lives in an engine service, and the worlds are held by plain
 * pointers, never owned. A world has to be linked before it can be lent.
 */
#include "battle/base/battle_world.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"

namespace hx {

void BattleWorldLink::Link(World& world) {
    BattleWorldLink& link = Engine::Service<BattleWorldLink>();
    if (link.Holds(world)) return;
    link._worlds.push_back(&world);
    if (!link._game) link._game = &world;
}

void BattleWorldLink::Unlink(World& world) {
    BattleWorldLink& link = Engine::Service<BattleWorldLink>();
    if (&world == link._game) throw Error("The game's world stays linked to the battle");
    if (&world == link._lent) throw Error("A world that is lent to the battle stays linked");
    std::erase(link._worlds, &world);
}

World& BattleWorldLink::Game() {
    World* game = Engine::Service<BattleWorldLink>()._game;
    if (!game) ThrowUnlinked();
    return *game;
}

BattleWorldLink::Lending::Lending(World& world) {
    BattleWorldLink& link = Engine::Service<BattleWorldLink>();
    if (!link.Holds(world)) throw Error("Only a linked world can be lent to the battle");
    // Remembers the previous loan, null for the outermost, which the destructor puts back. Nested
    // lendings must therefore end in reverse order.
    _outer = std::exchange(link._lent, &world);
}

BattleWorldLink::Lending::~Lending() { Engine::Service<BattleWorldLink>()._lent = _outer; }

bool BattleWorldLink::Holds(const World& world) const { return std::ranges::find(_worlds, &world) != _worlds.end(); }

void BattleWorldLink::ThrowUnlinked() { throw Error("No world is linked to the battle"); }

}  // namespace hx
