#pragma once

#include "engine/core/math.h"
#include "engine/navigation/square_root.h"

namespace hx {

/// Normalize's result to the bit, for loops over many agents: a call to it passes the vector through memory, and the
/// loop waits for the division that it hides.
inline Vec2 Direction(Vec2 offset) {
    // Normalize's own bound: a vector no longer than this has no direction.
    constexpr float SHORTEST = 1e-6f;
    const float length = SquareRoot(LengthSquared(offset));
    return length > SHORTEST ? offset / length : Vec2(0);
}

}  // namespace hx
