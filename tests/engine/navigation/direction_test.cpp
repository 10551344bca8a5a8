/*
 * Holds the one-vector and the four-lane direction functions to the very bits that Normalize
 * gives, and the four lengths to those of Length. A table of awkward floats is first paired with
 * itself for single vectors, then the same pairs are spread over the lanes, and last comes a fine
 * sweep of short vectors round the bound.
 */
#include "engine/navigation/direction.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(DirectionTest, GivesNormalizesBitsForEveryKindOfVectorOneOrFourAtATime) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    const float bound = 1e-6f;
    // The square of 1e19 still fits in a float, that of -1e20 overflows, and that of the smallest
    // denormal vanishes.
    const float values[] = {0.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(bound, 0.0f),
                            bound,
                            std::nextafter(bound, 1.0f),
                            -bound,
                            0.3f,
                            -1.0f,
                            7.5f,
                            1e19f,
                            -1e20f,
                            std::numeric_limits<float>::max(),
                            INF,
                            -INF,
                            NaN};
    // As floats, NaN differs from itself and -0 equals 0; as bits, a NaN must match in its payload
    // and a zero in its sign.
    const auto bits = [](Vec2 vector) {
        return std::pair(std::bit_cast<uint32_t>(vector.x), std::bit_cast<uint32_t>(vector.y));
    };
    for (const float x : values) {
        for (const float y : values) EXPECT_EQ(bits(Direction({x, y})), bits(Normalize(Vec2(x, y)))) << x << ", " << y;
    }
    // Four at a time, each value of the table in every lane, beside the others.
    constexpr size_t VALUES = std::size(values);
    for (size_t first = 0; first < VALUES * VALUES; ++first) {
        FourDirections::Lanes xs;
        FourDirections::Lanes ys;
        for (uint32_t lane = 0; lane < 4; ++lane) {
            // Lanes are 37 pairs apart, so each meets all 256 as first advances. At first = 0 they
            // take pairs 0, 37, 74 and 111; pair 37 is values[2] with values[5].
            const size_t pair = (first + lane * 37) % (VALUES * VALUES);
            xs[lane] = values[pair / VALUES];
            ys[lane] = values[pair % VALUES];
        }
        const FourDirections directions = Directions(xs, ys);
        for (uint32_t lane = 0; lane < 4; ++lane) {
            const Vec2 vector(xs[lane], ys[lane]);
            ASSERT_EQ(bits({directions.xs[lane], directions.ys[lane]}), bits(Normalize(vector)))
                << vector.x << ", " << vector.y;
            ASSERT_EQ(std::bit_cast<uint32_t>(directions.lengths[lane]), std::bit_cast<uint32_t>(Length(vector)))
                << vector.x << ", " << vector.y;
        }
    }
    // A sweep of lengths on both sides of the bound, at several headings.
    for (uint32_t step = 0; step < 4000; ++step) {
        // Adding one to the bits gives the next float: step 0 is 2000 floats below the bound, step
        // 2000 is the bound itself.
        const float length = std::bit_cast<float>(std::bit_cast<uint32_t>(bound) - 2000 + step);
        const float angle = static_cast<float>(step) * 0.37f;
        const Vec2 vector(length * std::cos(angle), length * std::sin(angle));
        ASSERT_EQ(bits(Direction(vector)), bits(Normalize(vector))) << step;
        const FourDirections directions = Directions(FourDirections::Lanes(vector.x), FourDirections::Lanes(vector.y));
        ASSERT_EQ(bits({directions.xs[step % 4], directions.ys[step % 4]}), bits(Normalize(vector))) << step;
    }
}

}  // namespace
}  // namespace hx
