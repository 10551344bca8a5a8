#pragma once

#include <optional>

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
    /// The body's renderer shows the flash above, as the unit animation system gave it: nothing else sets those two
    /// values, so they hold until the flash changes.
    bool isFlashShown = false;
    /// The drawing order that the unit animation system last gave the body's renderer; `std::nullopt` when it does not
    /// know. Nothing else orders a living unit's body, so the renderer holds it while the unit lives. A corpse's order
    /// is also the death's to set.
    std::optional<int> shownOrder;

    void SetHurtEffect(float intensity, const Vec4& color) {
        if (intensity != hurtEffectIntensity || color != hurtEffectColor) isFlashShown = false;
        hurtEffectIntensity = intensity;
        hurtEffectColor = color;
    }
};

}  // namespace hx
