#pragma once

#include <cstdint>

#include "battle/combat/xorshift32.h"
#include "engine/core/math.h"

namespace hx {

/// Scatters a developer's trial models over a square beside the grid.
struct LineupCharacterInstantiateJob {
    /// The position of the model with that index.
    Vec3 Execute(uint32_t index) const {
        constexpr float SIDE = 10;
        Xorshift32 random(RandomSeed + index);
        const float x = random.NextFloat();
        random.NextFloat();  // the height is fixed, but takes its draw
        const float z = random.NextFloat();
        return {x * SIDE - SIDE, 1, z * SIDE - SIDE};
    }

    uint32_t RandomSeed = 0;
};

}  // namespace hx
