#include "battle/flow/time_system.h"

#include <cmath>

#include "app/shader_property_ids.h"
#include "battle/flow/commands/input_system.h"
#include "battle/presentation/animation_component.h"
#include "battle/presentation/effect_animation_manager.h"
#include "battle/presentation/effects/drop_item_behaviour.h"
#include "battle/scene/ecs_scene.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/navigation/navigation_system.h"

namespace hx {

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
    GetWorld().Add<Singleton>(SystemEntity());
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
        PushSpeedToPresentation(clock.gameSpeed);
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

void TimeSystem::PushSpeedToPresentation(float speed) const {
    const World& world = GetWorld();
    world.Each<AnimationComponent, Ref<Animator>>(
        [speed](Entity, const AnimationComponent& animation, const Ref<Animator>& animator) {
            if (animator) animator->SetSpeed(animation.animationSpeed * speed);
        });
    world.Each<Ref<SkeletonAnimation>>([speed](Entity, const Ref<SkeletonAnimation>& skeleton) {
        if (skeleton) skeleton->timeScale = speed;
    });
    world.Each<Ref<EffectAnimationManager>>([speed](Entity, const Ref<EffectAnimationManager>& effect) {
        if (effect) effect->SetAnimationSpeed(speed);
    });
    world.Each<Ref<DropItemBehaviour>>([speed](Entity, const Ref<DropItemBehaviour>& drop) {
        if (drop) drop->SetSpeed(speed);
    });
}

}  // namespace hx
