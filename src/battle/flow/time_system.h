#pragma once

#include <memory>

#include "battle/base/held_field.h"
#include "battle/data/records/battle_clock.h"
#include "engine/ecs/system.h"

namespace hx {

/// Advances the battle's clock, and takes the requests for its speed: a pause, or the slow motion while the player
/// aims, takes hold of the whole fight at once.
class TimeSystem final : public System {
public:
    using Singleton = BattleClock;

    static constexpr float defaultSlowSpeed = BattleClockRequests::DEFAULT_SLOW_SPEED;

    static constexpr HeldField<BattleClockRequests, float, &BattleClockRequests::effectTime> EffectTime{};
    static constexpr HeldField<BattleClockRequests, float, &BattleClockRequests::battleMaxDuration> BattleMaxDuration{};
    static constexpr HeldField<BattleClockRequests, float, &BattleClockRequests::battleTimeRemain> BattleTimeRemain{};
    static constexpr HeldField<BattleClockRequests, float, &BattleClockRequests::battleTimeRemainLast>
        BattleTimeRemainLast{};

    /// The requested speed.
    static float GameSpeed() { return Requests().gameSpeed; }
    /// The speed in force, for the fight's animators, skeletons, effects and drop items to follow as they step.
    static const std::shared_ptr<Pace>& PresentationPace() { return Requests().presentationPace; }
    static bool IsPause() { return Requests().isPause; }

    /// While the fight runs, the clock overrules any request but a pause in its next frame.
    static void SetSpeed(float speed);
    static void ResetSpeed() { SetSpeed(1); }
    static void SetSlowMode() { SetSpeed(Requests().slowSpeed); }
    static void SetSlowSpeed(float speed) { Requests().slowSpeed = speed; }
    static void Pause() { Requests().Pause(); }
    static void ResumePause() { Requests().ResumePause(); }

    static void SetBattleMaxDuration(float time);
    static float GetBattleMaxDuration() { return Requests().battleMaxDuration; }
    /// The share of the day that has passed; 1 for a day without length.
    static float GetBattleProgress();

    /// Sets the game time back to 0.
    static void Reset(World& world);
    static void Reset();

    void OnUpdate() override;

private:
    void OnCreate() override;
    void RequestSpeedForFight() const;

    /// The requests of the linked battle, which the static names above take.
    static BattleClockRequests& Requests();
};

}  // namespace hx
