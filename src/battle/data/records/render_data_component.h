#pragma once

#include <cstdint>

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
    /// The version of the body's shader values just after the flash above went into them: while they keep it, they
    /// still show that flash. A change of the flash forgets it.
    uint64_t shownFlashVersion = 0;

    void SetHurtEffect(float intensity, const Vec4& color) {
        if (intensity != hurtEffectIntensity || color != hurtEffectColor) shownFlashVersion = 0;
        hurtEffectIntensity = intensity;
        hurtEffectColor = color;
    }
};

}  // namespace hx
