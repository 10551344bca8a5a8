/*
 * Answers from the command system's singleton, which holds the hero and the list of friends, and
 * keeps nothing itself. Hero and Living pass over units that lack the component they look for,
 * whereas PositionOf needs it.
 */
#include "battle/hud/party.h"

#include "battle/data/records/combat_component.h"
#include "battle/flow/commands/command_system.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"

namespace hx {

Entity party::Hero(const World& world) {
    const Entity hero = world.Singleton<CommandSystem::Singleton>().player;
    // A hero returned from here has a transform, so PositionOf can take it at once.
    return world.Has<LocalTransform>(hero) ? hero : Entity();
}

std::vector<Entity> party::Living(const World& world) {
    std::vector<Entity> living;
    for (const Entity unit : world.Singleton<CommandSystem::Singleton>().friendEntities) {
        const auto* combat = world.TryGet<CombatComponent>(unit);
        if (combat && combat->isAlive) living.push_back(unit);
    }
    return living;
}

Vec3 party::PositionOf(const World& world, Entity unit) { return world.Get<LocalTransform>(unit).position; }

}  // namespace hx
