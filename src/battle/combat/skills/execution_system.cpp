/*
 * Advances each running skill by the frame's time. A SkillRun object lasts for one skill and one
 * frame, so whatever must survive until the next frame belongs in the ExecutionComponent.
 */
#include "battle/combat/skills/execution_system.h"

#include "battle/combat/skills/skill_run.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/execution_component.h"

namespace hx {

void ExecutionSystem::OnUpdate() {
    World& world = GetWorld();
    const ComponentLookupContainer lookup(world);
    const float deltaTime = world.Singleton<BattleClock>().deltaTime;
    world.Each<ExecutionComponent, AbilityComponent>(
        [&](Entity skill, ExecutionComponent& run, AbilityComponent& ability) {
            SkillRun(lookup, _scratchFlows, skill, ability, run).Advance(deltaTime);
        });
}

}  // namespace hx
