/*
 * Keeps one ActionPointComponent on the system's own entity; OnCreate adds it, so ActionPoints may
 * be called only afterwards.
 */
#include "battle/data/records/skills/global_action_point_system.h"

#include "battle/data/records/skills/action_point_component.h"

namespace hx {

ActionPointComponent& GlobalActionPointSystem::ActionPoints() const {
    return GetWorld().Get<ActionPointComponent>(SystemEntity());
}

void GlobalActionPointSystem::OnCreate() { GetWorld().Add<ActionPointComponent>(SystemEntity()); }

}  // namespace hx
