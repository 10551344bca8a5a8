/*
 * Advances the fight's game time by the scaled frame time and counts the day down with it.
 * Requested speeds gather in BattleClockRequests, and the update passes a changed one to the
 * clock, the shared pace and navigation in the same frame, so that these agree.
 */
#include "battle/flow/time_system.h"

#include <cmath>

#include "app/shader_property_ids.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/commands/input_system.h"
#include "engine/navigation/navigation_system.h"

namespace hx {

void TimeSystem::SetBattleMaxDuration(World& world, float time) {
    BattleClockRequests& requests = world.Held<BattleClockRequests>();
    // The remaining time is set as well, so a call in mid-fight starts the countdown afresh.
    requests.battleMaxDuration = requests.battleTimeRemain = time;
}

float TimeSystem::GetBattleProgress(const World& world) {
    const BattleClockRequests& requests = world.Held<BattleClockRequests>();
    const float progress = 1 - requests.battleTimeRemain / requests.battleMaxDuration;
    // With 60 of 240 seconds left this gives 1 - 0.25 = 0.75. A day of length 0 divides 0 by 0,
    // and the NaN is turned into 1.
    return std::isnan(progress) ? 1 : Clamp01(progress);
}

void TimeSystem::Reset(World& world) {
    Singleton& clock = world.Singleton<Singleton>();
    // Both must return to 0: the rescue events know the first frame by a last time of 0.
    clock.lastGameTime = clock.gameTime = 0;
}

void TimeSystem::OnCreate() {
    World& world = GetWorld();
    world.Held<BattleClockRequests>() = {};
    const float speed = world.Add<Singleton>(SystemEntity()).gameSpeed;
    BattleClockRequests& requests = world.Held<BattleClockRequests>();
    requests.presentationPace->speed = speed;
    requests.isPause = false;
    requests.SetSpeed(1);
}

void TimeSystem::OnUpdate() {
    World& world = GetWorld();
    BattleClockRequests& requests = world.Held<BattleClockRequests>();
    // This stands before the phase check, so effect time also runs outside the fight.
    requests.effectTime += world.DeltaTime() * requests.gameSpeed;
    ShaderPropertyIds::UpdateBattleEffectGameTime(requests.effectTime);

    const BattleStateType phase = world.Held<BattlePhase>().stateType;
    const bool isBattling = phase == BattleStateType::Battling;
    if (!isBattling && phase != BattleStateType::WaitDeathAnim) return;
    // While the death animation is awaited, the clock makes no request of its own, so a speed set
    // from elsewhere stays in force.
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
    // The countdown stops at 0: with 0.1 left, a step of 0.25 does not take it to -0.15.
    requests.battleTimeRemain = std::fmax(requests.battleTimeRemain - clock.deltaTime, 0.0f);
}

void TimeSystem::RequestSpeedForFight() const {
    World& world = GetWorld();
    BattleClockRequests& requests = world.Held<BattleClockRequests>();
    // A pause goes before aiming, and aiming before normal speed.
    if (requests.isPause) {
        // A boss's entrance sets its animator going during the pause, and a new request would stop it again.
        if (!world.Held<BattlePhase>().isPlayingBossComing) requests.SetSpeed(0);
    } else if (world.Singleton<InputSystem::InputData>().searchInfo.indicatorEnable) {
        requests.SetSpeed(requests.slowSpeed);
    } else {
        requests.SetSpeed(1);
    }
}

}  // namespace hx
