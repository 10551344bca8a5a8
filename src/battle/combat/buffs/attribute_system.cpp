/*
 * Sets each agent's steering speed afresh from its final move speed, so a follow bonus of 0.5
 * turns 4 into 6.
 */
#include "battle/combat/buffs/attribute_system.h"

#include "battle/data/attributes/attribute_component.h"
#include "engine/navigation/agent.h"

namespace hx {

void AttributeSystem::OnUpdate() {
    GetWorld().ParallelEach<AgentSteering, const AttributeComponent>(
        [](Entity, AgentSteering& steering, const AttributeComponent& attribute) {
            steering.speed = attribute.FinalMS() * (1 + steering.FollowPlayerAccSpeed);
        });
}

}  // namespace hx
