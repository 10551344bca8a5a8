/*
 * Spends and refills a power bar whose fractions count, though intPower shows whole points.
 */
#include "battle/data/records/power_bar.h"

#include <algorithm>

#include "config/constant_template.h"
#include "engine/core/math.h"
#include "engine/ecs/world.h"

namespace hx {

void PowerBar::ResetPower() {
    power =
        static_cast<float>(maxPower) * static_cast<float>(ConstantTemplateManager::Template().BattleStartPowerPercent);
}

void PowerBar::CostPower(int powerCost, World& world) {
    power -= static_cast<float>(powerCost);
    world.Held<PowerBarStatus>().coolDown = PowerBarStatus::COMMON_COOL_DOWN;
}

void PowerBar::RecoverPower(float deltaTime, float rate) {
    // At rate 1 and the default speed of 0.25, a point takes 4 seconds.
    power = std::min(static_cast<float>(maxPower), power + rate * (deltaTime * recoverSpeed));
}

// Rounds down in debt too: -0.5 gives -1.
int PowerBar::intPower() const { return FloorToInt(power); }

}  // namespace hx
