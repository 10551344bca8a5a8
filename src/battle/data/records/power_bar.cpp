#include "battle/data/records/power_bar.h"

#include <algorithm>

#include "config/constant_template.h"
#include "engine/core/math.h"

namespace hx {

void PowerBar::ResetPower() {
    power =
        static_cast<float>(maxPower) * static_cast<float>(ConstantTemplateManager::Template().BattleStartPowerPercent);
}

void PowerBar::CostPower(int powerCost) {
    power -= static_cast<float>(powerCost);
    HeldRecord<PowerBarStatus>().coolDown = PowerBarStatus::COMMON_COOL_DOWN;
}

void PowerBar::RecoverPower(float deltaTime, float rate) {
    power = std::min(static_cast<float>(maxPower), power + rate * (deltaTime * recoverSpeed));
}

int PowerBar::intPower() const { return FloorToInt(power); }

}  // namespace hx
