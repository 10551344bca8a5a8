/*
 * Holds SquareRoot to std::sqrt bit for bit, on chosen edge values and then on a sweep of positive
 * floats.
 */
#include "engine/navigation/square_root.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(SquareRootTest, GivesTheLibrarysBitsForEveryKindOfNumber) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    for (const float value : {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                              0.25f, 0.5f, 1.0f, 2.0f, 3.0f, 1e30f, std::numeric_limits<float>::max(), INF}) {
        // Bits are compared because == takes -0.0f and 0.0f for equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(SquareRoot(value)), std::bit_cast<uint32_t>(std::sqrt(value))) << value;
    }
    // A NaN has many bit patterns, so these two ask only for isnan.
    EXPECT_TRUE(std::isnan(SquareRoot(-1)));
    EXPECT_TRUE(std::isnan(SquareRoot(std::numeric_limits<float>::quiet_NaN())));
    // A sweep across the positive numbers, where any root but the correctly rounded one would differ somewhere.
    for (uint32_t bits = 1; bits < 0x7F800000; bits += 4099) {
        // Counting bits up to 0x7F800000, which is infinity, passes through denormals and normals
        // in rising order, some 520,000 values.
        const float value = std::bit_cast<float>(bits);
        ASSERT_EQ(std::bit_cast<uint32_t>(SquareRoot(value)), std::bit_cast<uint32_t>(std::sqrt(value))) << value;
    }
}

}  // namespace
}  // namespace hx
