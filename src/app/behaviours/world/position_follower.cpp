/*
 * Places the object in `LateUpdate`, after targets have moved in `Update`.
 */
#include "app/behaviours/world/position_follower.h"

#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(PositionFollower);

void PositionFollower::LateUpdate() {
    if (!target) return;
    GetTransform().SetPosition(target->Position() + offset);
    // Rewritten each time to undo any turn inherited from the parent.
    if (keepWorldRotation) GetTransform().SetRotation(_rotation);
}

}  // namespace hx
