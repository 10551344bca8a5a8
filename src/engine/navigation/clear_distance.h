#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/navigation/square_root.h"

namespace hx {

/// Overlaps below this are left alone, which lets a packed crowd come to rest.
inline constexpr float TOLERATED_OVERLAP = 0.002f;

/// How far two agents whose radii together make `reach` overlap, as the crowd works it out.
inline float OverlapOf(float reach, float distanceSquared) { return reach - SquareRoot(distanceSquared); }

/// The square distance beyond which two agents of that reach surely overlap by less than is tolerated, and by at most
/// a few floats less than where they first do not. It lets the pushes tell most pairs that are apart without the
/// square root. A reach short of the tolerated overlap is apart at any distance; one too short or too long to bound,
/// or no number, gives a bound that no distance passes. Inline, as each contact of a step takes one.
inline float ClearDistanceSquared(float reach) {
    // Floats below the tolerated overlap are 2^-32 apart, and from 2^-8 on they are at least 2^-31 apart. The float
    // after a rounded difference of at least 2^-8 is then above the difference by at least 2^-32; at that distance the
    // overlap is at most the float below the tolerated one, and beyond the square of that root the root is no less.
    static_assert(TOLERATED_OVERLAP > 0x1p-9f && TOLERATED_OVERLAP < 0x1p-8f);
    constexpr float SHORTEST_BOUNDED_REACH = TOLERATED_OVERLAP + 0x1p-8f;
    constexpr float LONGEST_BOUNDED_REACH = 65536;
    if (!(reach >= SHORTEST_BOUNDED_REACH && reach < LONGEST_BOUNDED_REACH)) {
        return reach < TOLERATED_OVERLAP ? -std::numeric_limits<float>::infinity()
                                         : std::numeric_limits<float>::infinity();
    }
    // Above a positive float, the next one has the next bits.
    const auto above = [](float value) { return std::bit_cast<float>(std::bit_cast<uint32_t>(value) + 1); };
    const float root = above(reach - TOLERATED_OVERLAP);
    return above(root * root);
}

}  // namespace hx
