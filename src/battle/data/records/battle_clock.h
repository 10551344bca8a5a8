#pragma once

#include <memory>

#include "engine/scene/pace.h"

namespace hx {

/// The battle's clock. Every battle timer steps by its `deltaTime` instead of the frame time, so a pause, or the slow
/// motion while the player aims, takes hold of the whole fight at once.
///
/// It advances only while the fight runs or its last deaths play. Otherwise every field keeps its value, `deltaTime`
/// too: loot goes on flying by it.
struct BattleClock {
    float lastGameTime = 0;
    float gameTime = 0;
    /// The speed in force. A request reaches it in the next frame that advances.
    float gameSpeed = 1;
    float deltaTime = 0;

    bool isPaused() const { return gameSpeed == 0; }
};

/// What the clock keeps beside its record: the speed asked of it, the pause, the day's time limit, the effects' own
/// time and the pace that the fight's pictures follow. The world holds the one record.
struct BattleClockRequests {
    static constexpr float DEFAULT_SLOW_SPEED = 0.2f;

    /// Scaled seconds for effect shaders; runs in every phase.
    float effectTime = 0;
    /// The day's time limit, the seconds left of it, and those that were left a frame ago.
    float battleMaxDuration = 0;
    float battleTimeRemain = 0;
    float battleTimeRemainLast = 0;
    float slowSpeed = DEFAULT_SLOW_SPEED;
    /// The requested speed, which reaches `BattleClock` in the next frame that advances.
    float gameSpeed = 1;
    bool isPause = false;
    bool changedThisFrame = false;
    /// The speed in force, which the fight's animators, skeletons, effects and drop items follow as they step.
    std::shared_ptr<Pace> presentationPace = std::make_shared<Pace>();

    /// Asks for a speed, which the clock takes in the next frame that advances.
    void SetSpeed(float speed) {
        gameSpeed = speed;
        changedThisFrame = true;
    }
    /// Stops the fight until `ResumePause`, and holds it stopped against the fight's own requests.
    void Pause() {
        isPause = true;
        SetSpeed(0);
    }
    void ResumePause() {
        isPause = false;
        SetSpeed(1);
    }
};

}  // namespace hx
