/*
 * Steps the world's power bar once per update and copies it for the HUD. Prepare and Clean empty
 * the bar and the cool-down, while in other phases both move on by the battle clock's delta.
 * PowerBarStatus carries the requests in and the copy out.
 */
#include "battle/flow/power_system.h"

#include <cmath>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_party.h"
#include "battle/data/records/battle_phase.h"
#include "config/constant_template.h"

namespace hx {
namespace {

// A factor on the recovery speed: 2 becomes 10 in test mode.
constexpr float TEST_MODE_RECOVERY = 5;

}  // namespace

void PowerSystem::OnCreate() {
    World& world = GetWorld();
    world.Held<PowerBarStatus>() = {
        .inputRecoverSpeed = ConstantTemplateManager::ActionPowerRecoverSpeed(),
        .shown = world.Add<Singleton>(SystemEntity()),
    };
}

void PowerSystem::OnUpdate() {
    World& world = GetWorld();
    Singleton& bar = world.Singleton<Singleton>();
    PowerBarStatus& status = world.Held<PowerBarStatus>();
    // The request is spent in whatever phase it is met; during Prepare or Clean the branch below
    // empties the bar again.
    if (status.needResetPower) {
        bar.ResetPower();
        status.needResetPower = false;
    }

    const BattlePhase& phase = world.Held<BattlePhase>();
    if (phase.stateType == BattleStateType::Prepare || phase.stateType == BattleStateType::Clean) {
        bar.ClearPower();
        status.coolDown = 0;
    } else {
        const float deltaTime = world.Singleton<BattleClock>().deltaTime;
        bar.SetRecoverSpeed(status.inputRecoverSpeed * (phase.isTestMode ? TEST_MODE_RECOVERY : 1));
        bar.RecoverPower(deltaTime, HeroRecoverRate());
        // Stops at zero: 0.01 left less a step of 0.03 gives 0, not -0.02.
        status.coolDown = std::fmax(status.coolDown - deltaTime, 0.0f);
    }
    status.shown = bar;
}

float PowerSystem::HeroRecoverRate() const {
    const auto* hero = GetWorld().TryGet<AttributeComponent>(GetWorld().Singleton<BattleParty>().player);
    // Without a hero that has attributes the bar refills at the plain speed.
    return hero != nullptr ? hero->GetFloatValue(AttributeType::ActionRecoverRate) : 1;
}

}  // namespace hx
