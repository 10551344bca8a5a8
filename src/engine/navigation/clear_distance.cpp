#include "engine/navigation/clear_distance.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace hx {
namespace {

/// The bound is worked out in doubles, in which the difference of a reach and the tolerated overlap is exact only up to
/// here.
constexpr float LONGEST_BOUNDED_REACH = 65536;

/// Below the tolerated overlap floats are 2^-32 apart. A distance that is at least the reach less the tolerated overlap
/// and twice that step leaves an overlap of at most the float below the tolerated one, however it rounds.
static_assert(TOLERATED_OVERLAP > 0x1p-9f && TOLERATED_OVERLAP < 0x1p-8f);
constexpr double MARGIN = 0x1p-31;

/// The least float that is not below `value`, which is positive or no number. Above a positive float, the next one has
/// the next bits.
float RoundedUp(double value) {
    const auto rounded = static_cast<float>(value);
    const uint32_t isBelow = static_cast<double>(rounded) < value;
    return std::bit_cast<float>(std::bit_cast<uint32_t>(rounded) + isBelow);
}

}  // namespace

float ClearDistanceSquared(float reach) {
    if (reach < TOLERATED_OVERLAP) return -std::numeric_limits<float>::infinity();
    if (!(reach < LONGEST_BOUNDED_REACH)) return std::numeric_limits<float>::infinity();
    // Beyond the square of `root`, the correctly rounded root of the square distance is at least `root`.
    const float root = RoundedUp(static_cast<double>(reach) - TOLERATED_OVERLAP + MARGIN);
    return RoundedUp(static_cast<double>(root) * root);
}

}  // namespace hx
