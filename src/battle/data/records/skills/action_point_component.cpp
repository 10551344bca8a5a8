/*
 * Routes listeners of global action points to the battle's shared record and the rest to the
 * unit's own component, and keeps one list per type.
 */
#include "battle/data/records/skills/action_point_component.h"

#include <algorithm>

#include "battle/data/records/skills/global_action_point_system.h"
#include "engine/ecs/world.h"

namespace hx {

ActionPointComponent* ActionPointComponent::Holding(const World& world, Entity unit, ActionPointType type) {
    if (IsGlobal(type)) return &world.GetSystem<GlobalActionPointSystem>().ActionPoints();
    // Null when the unit carries no such component, so callers test the result.
    return world.TryGet<ActionPointComponent>(unit);
}

void ActionPointComponent::AddListener(ActionPointType actionPointType, Entity abilityListener) {
    // Duplicates are kept, and at() throws for a type outside the array.
    ActionPoints.at(static_cast<std::size_t>(actionPointType)).push_back(abilityListener);
}

void ActionPointComponent::RemoveListener(ActionPointType actionPointType, Entity abilityListener) {
    std::vector<Entity>& listeners = ActionPoints.at(static_cast<std::size_t>(actionPointType));
    // An unregistered listener is ignored; erasing keeps the others in order.
    const auto found = std::ranges::find(listeners, abilityListener);
    if (found != listeners.end()) listeners.erase(found);
}

}  // namespace hx
