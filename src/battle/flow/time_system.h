#pragma once

#include <memory>

#include "engine/ecs/system.h"
#include "engine/scene/pace.h"

namespace hx {

/// The battle's clock. Every battle timer steps by its `deltaTime` instead of the frame time, so a pause, or the slow
/// motion while the player aims, takes hold of the whole fight at once.
class TimeSystem final : public System {
public:
    /// It advances only while the fight runs or its last deaths play. Otherwise every field keeps its value,
    /// `deltaTime` too: loot goes on flying by it.
    struct Singleton {
        float lastGameTime = 0;
        float gameTime = 0;
        /// The speed in force. A request reaches it in the next frame that advances.
        float gameSpeed = 1;
        float deltaTime = 0;

        bool isPaused() const { return gameSpeed == 0; }
    };

    static constexpr float defaultSlowSpeed = 0.2f;

    /// Scaled seconds for effect shaders; runs in every phase.
    static inline float EffectTime = 0;
    /// The day's time limit, the seconds left of it, and those that were left a frame ago.
    static inline float BattleMaxDuration = 0;
    static inline float BattleTimeRemain = 0;
    static inline float BattleTimeRemainLast = 0;

    /// The requested speed.
    static float GameSpeed() { return _gameSpeed; }
    /// The speed in force, for the fight's animators, skeletons, effects and drop items to follow as they step.
    static const std::shared_ptr<Pace>& PresentationPace();
    static bool IsPause() { return _isPause; }

    /// While the fight runs, the clock overrules any request but a pause in its next frame.
    static void SetSpeed(float speed);
    static void ResetSpeed() { SetSpeed(1); }
    static void SetSlowMode() { SetSpeed(_slowSpeed); }
    static void SetSlowSpeed(float speed) { _slowSpeed = speed; }
    static void Pause();
    static void ResumePause();

    static void SetBattleMaxDuration(float time);
    static float GetBattleMaxDuration() { return BattleMaxDuration; }
    /// The share of the day that has passed; 1 for a day without length.
    static float GetBattleProgress();

    /// Sets the game time back to 0.
    static void Reset();

    void OnUpdate() override;

private:
    void OnCreate() override;
    void RequestSpeedForFight() const;

    static inline float _slowSpeed = defaultSlowSpeed;
    static inline float _gameSpeed = 1;
    static inline bool _isPause = false;
    static inline bool changedThisFrame = false;
};

}  // namespace hx
