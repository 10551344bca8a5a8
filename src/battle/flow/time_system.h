#pragma once

#include <memory>

#include "battle/base/held_field.h"
#include "battle/data/records/battle_clock.h"
#include "engine/ecs/system.h"

namespace hx {

/// Advances the battle's clock, and takes the requests for its speed: a pause, or the slow motion while the player
/// aims, takes hold of the whole fight at once. Systems and views ask the world that they were given; the names
/// without a world are for code outside the fight, and ask the linked battle.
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
    static float GameSpeed(const World& world) { return world.Held<BattleClockRequests>().gameSpeed; }
    /// The speed in force, for the fight's animators, skeletons, effects and drop items to follow as they step.
    static const std::shared_ptr<Pace>& PresentationPace(const World& world) {
        return world.Held<BattleClockRequests>().presentationPace;
    }
    static bool IsPause(const World& world) { return world.Held<BattleClockRequests>().isPause; }

    /// While the fight runs, the clock overrules any request but a pause in its next frame.
    static void SetSpeed(World& world, float speed) { world.Held<BattleClockRequests>().SetSpeed(speed); }
    static void ResetSpeed(World& world) { SetSpeed(world, 1); }
    static void SetSlowMode(World& world) { SetSpeed(world, world.Held<BattleClockRequests>().slowSpeed); }
    static void SetSlowSpeed(World& world, float speed) { world.Held<BattleClockRequests>().slowSpeed = speed; }
    static void Pause(World& world) { world.Held<BattleClockRequests>().Pause(); }
    static void ResumePause(World& world) { world.Held<BattleClockRequests>().ResumePause(); }

    static void SetBattleMaxDuration(World& world, float time);
    static float GetBattleMaxDuration(const World& world) {
        return world.Held<BattleClockRequests>().battleMaxDuration;
    }
    /// The share of the day that has passed; 1 for a day without length.
    static float GetBattleProgress(const World& world);

    /// Sets the game time back to 0.
    static void Reset(World& world);

    static float GameSpeed();
    static const std::shared_ptr<Pace>& PresentationPace();
    static bool IsPause();
    static void SetSpeed(float speed);
    static void ResetSpeed();
    static void SetSlowMode();
    static void SetSlowSpeed(float speed);
    static void Pause();
    static void ResumePause();
    static void SetBattleMaxDuration(float time);
    static float GetBattleMaxDuration();
    static float GetBattleProgress();
    static void Reset();

    void OnUpdate() override;

private:
    void OnCreate() override;
    void RequestSpeedForFight() const;
};

}  // namespace hx
