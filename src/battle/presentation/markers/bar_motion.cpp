/*
 * Steps three small animations of a bar by the frame's time: a flash, a lagging trail and a danger
 * pulse. Each keeps its own state between calls and knows nothing of sprites.
 */
#include "battle/presentation/markers/bar_motion.h"

#include "engine/core/math.h"

namespace hx {

namespace {

// Speeds are in whole ranges a second.
constexpr float FLASH_UP_SPEED = 10;
constexpr float FLASH_DOWN_SPEED = 5;

constexpr float TRAIL_SPEED = 1;
constexpr double TRAIL_MAX_WAIT_SECONDS = 1.5;

constexpr float WARNING_SPEED = 2;
constexpr float DANGER_FRACTION = 0.3f;
/// While the danger lasts, the pulse turns round here.
constexpr float WARNING_FLOOR = 0.6f;

}  // namespace

void BarFlash::Advance(float deltaTime) {
    if (!isRunning) return;
    // A full flash takes about 0.1 seconds up and 0.2 down.
    intensity += deltaTime * (isRising ? FLASH_UP_SPEED : -FLASH_DOWN_SPEED);
    if (intensity > 1) isRising = false;
    if (intensity < 0) isRunning = false;
    intensity = Clamp01(intensity);
}

void BarTrail::Advance(float target, bool isBeingHit, double now, float deltaTime) {
    if (isBeingHit && now - seriesStart <= TRAIL_MAX_WAIT_SECONDS) return;
    // A target at or above the end is taken at once, so gains leave no trail.
    end = end > target ? MoveTowards(end, target, deltaTime * TRAIL_SPEED) : target;
}

void BarWarning::Advance(float fraction, float deltaTime) {
    const bool wasInDanger = isInDanger;
    isInDanger = fraction < DANGER_FRACTION;
    if (isInDanger && !wasInDanger) {
        intensity = 0;
        isRising = true;
    }
    intensity = Clamp01(intensity + deltaTime * (isRising ? WARNING_SPEED : -WARNING_SPEED));
    // In danger it swings between 1 and 0.6; otherwise it finishes any rise, then falls to 0.
    isRising = isRising ? intensity < 1 : isInDanger && intensity < WARNING_FLOOR;
}

}  // namespace hx
