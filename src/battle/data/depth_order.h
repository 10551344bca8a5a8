#pragma once

#include "engine/core/math.h"

namespace hx {

/// The battle's one rule of drawing order: what lies further from the camera along z is drawn first.
inline int DepthOrder(float z, float offset, float cameraPosZ) {
    constexpr int ORDER_AT_CAMERA = 1'000'000;
    constexpr float STEPS_PER_UNIT = 100;
    constexpr float MOST_STEPS = 1e9f;
    return ORDER_AT_CAMERA - CeilToInt(Clamp((z - cameraPosZ + offset) * STEPS_PER_UNIT, -MOST_STEPS, MOST_STEPS));
}

/// 0 without a camera.
float MainCameraZ();

}  // namespace hx
