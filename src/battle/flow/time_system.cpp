#include "battle/flow/time_system.h"

#include <cmath>

#include "app/shader_property_ids.h"
#include "battle/flow/commands/input_system.h"
#include "battle/scene/ecs_scene.h"
#include "engine/navigation/navigation_system.h"

namespace hx {

const std::shared_ptr<Pace>& TimeSystem::PresentationPace() {
    static const auto pace = std::make_shared<Pace>();
    return pace;
}

void TimeSystem::SetSpeed(float speed) {
    _gameSpeed = speed;
    changedThisFrame = true;
}

void TimeSystem::Pause() {
    _isPause = true;
    SetSpeed(0);
}

void TimeSystem::ResumePause() {
    _isPause = false;
    SetSpeed(1);
}

void TimeSystem::SetBattleMaxDuration(float time) { BattleMaxDuration = BattleTimeRemain = time; }

float TimeSystem::GetBattleProgress() {
    const float progress = 1 - BattleTimeRemain / BattleMaxDuration;
    return std::isnan(progress) ? 1 : Clamp01(progress);
}

void TimeSystem::Reset() {
    Singleton& clock = World::Default().Singleton<Singleton>();
    clock.lastGameTime = clock.gameTime = 0;
}

void TimeSystem::OnCreate() {
    PresentationPace()->speed = GetWorld().Add<Singleton>(SystemEntity()).gameSpeed;
    EffectTime = BattleMaxDuration = BattleTimeRemain = BattleTimeRemainLast = 0;
    _slowSpeed = defaultSlowSpeed;
    ResumePause();
}

void TimeSystem::OnUpdate() {
    World& world = GetWorld();
    EffectTime += world.DeltaTime() * _gameSpeed;
    ShaderPropertyIds::UpdateBattleEffectGameTime(EffectTime);

    const bool isBattling = ECSScene::StateType == BattleStateType::Battling;
    if (!isBattling && ECSScene::StateType != BattleStateType::WaitDeathAnim) return;
    if (isBattling) RequestSpeedForFight();

    Singleton& clock = world.Singleton<Singleton>();
    if (changedThisFrame) {
        clock.gameSpeed = _gameSpeed;
        PresentationPace()->speed = clock.gameSpeed;
        changedThisFrame = false;
    }
    world.GetSystem<NavigationSystem>().SetTimeFactor(_gameSpeed);

    clock.deltaTime = world.DeltaTime() * clock.gameSpeed;
    clock.lastGameTime = clock.gameTime;
    clock.gameTime += clock.deltaTime;
    BattleTimeRemainLast = BattleTimeRemain;
    BattleTimeRemain = std::fmax(BattleTimeRemain - clock.deltaTime, 0.0f);
}

void TimeSystem::RequestSpeedForFight() const {
    if (_isPause) {
        // A boss's entrance sets its animator going during the pause, and a new request would stop it again.
        if (!ECSScene::IsPlayingBossComing) SetSpeed(0);
    } else if (GetWorld().Singleton<InputSystem::InputData>().searchInfo.indicatorEnable) {
        SetSlowMode();
    } else {
        ResetSpeed();
    }
}

}  // namespace hx
