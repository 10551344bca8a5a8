#include "battle/flow/time_system.h"

#include <cmath>

#include "app/shader_property_ids.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/commands/input_system.h"
#include "engine/navigation/navigation_system.h"

namespace hx {

BattleClockRequests& TimeSystem::Requests() { return HeldRecord<BattleClockRequests>(); }

void TimeSystem::SetSpeed(float speed) {
    BattleClockRequests& requests = Requests();
    requests.gameSpeed = speed;
    requests.changedThisFrame = true;
}

void TimeSystem::Pause() {
    _isPause = true;
    SetSpeed(0);
}

void TimeSystem::ResumePause() {
    _isPause = false;
    SetSpeed(1);
}

void TimeSystem::SetBattleMaxDuration(float time) {
    BattleClockRequests& requests = Requests();
    requests.battleMaxDuration = requests.battleTimeRemain = time;
}

float TimeSystem::GetBattleProgress() {
    const BattleClockRequests& requests = Requests();
    const float progress = 1 - requests.battleTimeRemain / requests.battleMaxDuration;
    return std::isnan(progress) ? 1 : Clamp01(progress);
}

void TimeSystem::Reset() {
    Singleton& clock = ECSHelper::GetSingletonComponent<Singleton>();
    clock.lastGameTime = clock.gameTime = 0;
}

void TimeSystem::OnCreate() {
    GetWorld().Held<BattleClockRequests>() = {};
    PresentationPace()->speed = GetWorld().Add<Singleton>(SystemEntity()).gameSpeed;
    ResumePause();
}

void TimeSystem::OnUpdate() {
    World& world = GetWorld();
    BattleClockRequests& requests = world.Held<BattleClockRequests>();
    requests.effectTime += world.DeltaTime() * requests.gameSpeed;
    ShaderPropertyIds::UpdateBattleEffectGameTime(requests.effectTime);

    const bool isBattling = BattlePhase::Current().stateType == BattleStateType::Battling;
    if (!isBattling && BattlePhase::Current().stateType != BattleStateType::WaitDeathAnim) return;
    if (isBattling) RequestSpeedForFight();

    Singleton& clock = world.Singleton<Singleton>();
    if (requests.changedThisFrame) {
        clock.gameSpeed = requests.gameSpeed;
        requests.presentationPace->speed = clock.gameSpeed;
        requests.changedThisFrame = false;
    }
    world.GetSystem<NavigationSystem>().SetTimeFactor(requests.gameSpeed);

    clock.deltaTime = world.DeltaTime() * clock.gameSpeed;
    clock.lastGameTime = clock.gameTime;
    clock.gameTime += clock.deltaTime;
    requests.battleTimeRemainLast = requests.battleTimeRemain;
    requests.battleTimeRemain = std::fmax(requests.battleTimeRemain - clock.deltaTime, 0.0f);
}

void TimeSystem::RequestSpeedForFight() const {
    if (_isPause) {
        // A boss's entrance sets its animator going during the pause, and a new request would stop it again.
        if (!BattlePhase::Current().isPlayingBossComing) SetSpeed(0);
    } else if (GetWorld().Singleton<InputSystem::InputData>().searchInfo.indicatorEnable) {
        SetSlowMode();
    } else {
        ResetSpeed();
    }
}

}  // namespace hx
