/*
 * Passes the end of an owner to its skills by tagging their entities; an owner without an ability
 * manager is left alone.
 */
#include "battle/data/records/unit_recycle_entity.h"

#include "battle/data/records/skills/ability_manager_component.h"
#include "engine/ecs/world.h"

namespace hx {

void RecycleAbilities(World& world, Entity owner) {
    const auto* skills = world.TryGet<AbilityManagerComponent>(owner);
    if (!skills) return;
    for (const auto& skill : skills->abilities) {
        // Skips skills whose entity is already gone.
        if (world.Exists(skill.abilityEntity)) world.Add<UnitRecycleEntity>(skill.abilityEntity);
    }
}

}  // namespace hx
