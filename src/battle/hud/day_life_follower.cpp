/*
 * On each late update, moves the night overlay's first circle to this object's position, or does
 * nothing without an overlay.
 */
#include "battle/hud/day_life_follower.h"

#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/day_life_behaviour.h"

namespace hx {

REGISTER_COMPONENT(DayLifeFollower);

void DayLifeFollower::LateUpdate() {
    const Ref<DayLifeBehaviour> night = UIManager::Instance().GetDayLifeBehaviour();
    if (night) night->SetCircleCenter1With3DPosition(GetTransform().Position());
}

}  // namespace hx
