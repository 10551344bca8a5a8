#pragma once

#include <vector>

#include "engine/ecs/world.h"
#include "engine/scene/engine.h"

namespace hx {

/// The worlds that battles are composed into, and the one that the statics by which code outside the systems knows the
/// fight (`ECSScene::StateType`, `TimeSystem::BattleTimeRemain`, the singletons that `ECSHelper` hands out) find, as
/// they have no world at hand. Systems read their own world, and views, behaviours, tutorial steps and tools keep the
/// one that they were built with.
///
/// The first world linked is the game's: as the game is put together, the engine's own. An engine may hold more, each
/// fighting with records of its own. The link lasts as long as the engine.
class BattleWorldLink final : public EngineService {
public:
    /// Linking a world again does nothing. The game's stays the first one linked. A world must be unlinked before it
    /// ends, unless the engine ends first.
    static void Link(World& world);
    /// Forgets a world that was linked besides the game's.
    static void Unlink(World& world);

    /// The world that a caller without one at hand means: the linked world whose systems are running, else the one lent
    /// for the while, else the game's. Throws when no world is linked.
    static World& Linked() {
        const BattleWorldLink& link = Engine::Service<BattleWorldLink>();
        World* world = link._lent ? link._lent : link._game;
        if (World* updating = World::Updating(); updating && updating != world && link.Holds(*updating)) {
            world = updating;
        }
        if (!world) ThrowUnlinked();
        return *world;
    }

    /// The first world linked. Throws when there is none.
    static World& Game();

    /// While it lasts, callers outside every world's update find a linked world other than the game's: for the code
    /// that composes that world, starts its fights and reads them. Lendings nest.
    class Lending {
    public:
        explicit Lending(World& world);
        Lending(const Lending&) = delete;
        Lending& operator=(const Lending&) = delete;
        ~Lending();

    private:
        World* _outer;
    };

private:
    bool Holds(const World& world) const;
    [[noreturn]] static void ThrowUnlinked();

    World* _game = nullptr;
    World* _lent = nullptr;
    std::vector<World*> _worlds;
};

}  // namespace hx
