#include "battle/flow/power_system.h"

#include <algorithm>
#include <cmath>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/time_system.h"
#include "config/constant_template.h"

namespace hx {
namespace {

constexpr float TEST_MODE_RECOVERY = 5;

}  // namespace

void PowerBar::ResetPower() {
    power =
        static_cast<float>(maxPower) * static_cast<float>(ConstantTemplateManager::Template().BattleStartPowerPercent);
}

void PowerBar::CostPower(int powerCost) {
    power -= static_cast<float>(powerCost);
    PowerSystem::coolDown = PowerSystem::CommonCoolDown;
}

void PowerBar::RecoverPower(float deltaTime, float rate) {
    power = std::min(static_cast<float>(maxPower), power + rate * (deltaTime * recoverSpeed));
}

int PowerBar::intPower() const { return FloorToInt(power); }

void PowerSystem::OnCreate() {
    singletonData = GetWorld().Add<Singleton>(SystemEntity());
    coolDown = 0;
    _needResetPower = false;
    _inputRecoverSpeed = ConstantTemplateManager::ActionPowerRecoverSpeed();
}

void PowerSystem::OnUpdate() {
    Singleton& bar = GetWorld().Singleton<Singleton>();
    if (_needResetPower) {
        bar.ResetPower();
        _needResetPower = false;
    }

    if (BattlePhase::Current().stateType == BattleStateType::Prepare ||
        BattlePhase::Current().stateType == BattleStateType::Clean) {
        bar.ClearPower();
        coolDown = 0;
    } else {
        const float deltaTime = GetWorld().Singleton<TimeSystem::Singleton>().deltaTime;
        bar.SetRecoverSpeed(_inputRecoverSpeed * (BattlePhase::Current().isTestMode ? TEST_MODE_RECOVERY : 1));
        bar.RecoverPower(deltaTime, HeroRecoverRate());
        coolDown = std::fmax(coolDown - deltaTime, 0.0f);
    }
    singletonData = bar;
}

float PowerSystem::HeroRecoverRate() const {
    const auto* hero = GetWorld().TryGet<AttributeComponent>(GetWorld().Singleton<CommandSystem::Singleton>().player);
    return hero != nullptr ? hero->GetFloatValue(AttributeType::ActionRecoverRate) : 1;
}

}  // namespace hx
