#pragma once

#include "engine/ecs/world.h"
#include "engine/scene/engine.h"

namespace hx {

/// The world that the battle is composed into, linked once as the game is put together. The statics by which code
/// outside the systems knows the fight (`ECSScene::StateType`, `TimeSystem::BattleTimeRemain`, the singletons that
/// `ECSHelper` hands out) have no world at hand, and find it here. Systems read their own world, and views, behaviours,
/// tutorial steps and tools keep the one that they were built with.
///
/// The link lasts as long as the engine, and so does the world that the game links: the engine's own.
class BattleWorldLink final : public EngineService {
public:
    /// Linking the same world again does nothing; linking another throws, as the fight's records would split.
    static void Link(World& world);
    /// Throws when no world is linked.
    static World& Linked() {
        World* world = Engine::Service<BattleWorldLink>()._world;
        if (!world) ThrowUnlinked();
        return *world;
    }

private:
    [[noreturn]] static void ThrowUnlinked();

    World* _world = nullptr;
};

}  // namespace hx
