#include "battle/hud/day_life_follower.h"

#include "battle/hud/day_life_behaviour.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(DayLifeFollower);

void DayLifeFollower::LateUpdate() {
    const Ref<DayLifeBehaviour> night = UIManager::Instance().GetDayLifeBehaviour();
    if (night) night->SetCircleCenter1With3DPosition(GetTransform().Position());
}

}  // namespace hx
