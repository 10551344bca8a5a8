#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/navigation/square_root.h"

namespace hx {

/// Normalize's own bound: a vector no longer than this has no direction.
constexpr float SHORTEST_DIRECTED = 1e-6f;

/// Normalize's result to the bit, for loops over many agents: a call to it passes the vector through memory, and the
/// loop waits for the division that it hides.
inline Vec2 Direction(Vec2 offset) {
    const float length = SquareRoot(LengthSquared(offset));
    return length > SHORTEST_DIRECTED ? offset / length : Vec2(0);
}

/// The directions of four vectors, by their x and their y, and the vectors' lengths.
struct FourDirections {
    using Lanes = float __attribute__((ext_vector_type(4)));
    Lanes xs;
    Lanes ys;
    Lanes lengths;
};

/// Each lane to the bit as Direction gives it, and the length as it works it out: the same operations in each lane,
/// but one root and one division for all four.
inline FourDirections Directions(FourDirections::Lanes xs, FourDirections::Lanes ys) {
    using Lanes = FourDirections::Lanes;
    using LaneInts = int32_t __attribute__((ext_vector_type(4)));
    const Lanes squares = xs * xs + ys * ys;
#if defined(__SSE__)
    const auto lengths = std::bit_cast<Lanes>(_mm_sqrt_ps(std::bit_cast<__m128>(squares)));
#else
    const Lanes lengths = {SquareRoot(squares[0]), SquareRoot(squares[1]), SquareRoot(squares[2]),
                           SquareRoot(squares[3])};
#endif
    // All ones where there is a direction; the others are zeros of the positive sign, as Direction's are.
    const LaneInts isDirected = lengths > SHORTEST_DIRECTED;
    return {.xs = std::bit_cast<Lanes>(isDirected & std::bit_cast<LaneInts>(xs / lengths)),
            .ys = std::bit_cast<Lanes>(isDirected & std::bit_cast<LaneInts>(ys / lengths)),
            .lengths = lengths};
}

}  // namespace hx
