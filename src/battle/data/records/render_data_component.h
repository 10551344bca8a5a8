#pragma once

#include "engine/core/math.h"

namespace hx {

/// The measures of a unit's body that bars, draw order, damage numbers and hit flashes go by.
struct RenderDataComponent {
    float scaleInWorld = 1;
    float hpBarOffset = 0;
    float orderOffset = 0;
    float finalOrderOffset = 0;
    Vec3 hurtNumOffset{0};
    float hurtEffectIntensity = 0;
    Vec4 hurtEffectColor{0};
    bool canPlayHurtEffect = false;
};

}  // namespace hx
