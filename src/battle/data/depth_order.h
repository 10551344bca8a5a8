#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace hx {

/// The battle's one rule of drawing order: what lies further from the camera along z is drawn first.
inline int DepthOrder(float z, float offset, float cameraPosZ) {
    constexpr int ORDER_AT_CAMERA = 1'000'000;
    constexpr float STEPS_PER_UNIT = 100;
    constexpr float MOST_STEPS = 1e9f;
    const float steps = Clamp((z - cameraPosZ + offset) * STEPS_PER_UNIT, -MOST_STEPS, MOST_STEPS);
    // What CeilToInt gives, inline, as every body asks this every frame. Within the bounds an int holds the steps
    // exactly, so the ceiling is the truncation, and one more when that cut off a part above zero.
    if (std::isnan(steps)) return ORDER_AT_CAMERA;
    const int truncated = static_cast<int>(steps);
    return ORDER_AT_CAMERA - (steps > static_cast<float>(truncated) ? truncated + 1 : truncated);
}

/// 0 without a camera.
float MainCameraZ();

}  // namespace hx
