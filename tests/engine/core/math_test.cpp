/*
 * Checks the edges of the math helpers: conversions out of range, the direction of rotations,
 * vectors and quaternions of zero length, and the bounds of random integers.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace hx {
namespace {

constexpr float CLOSE = 1e-3f;

TEST(Math, ConversionsSaturate) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Math, RotationsAreLeftHandedAndRoundTrip) {
    EXPECT_LT(Distance(Rotate(Euler(0, 90, 0), VEC_FORWARD), VEC_RIGHT), CLOSE);
    // Turning 90 degrees about x tips forward to down, and about y turns it to the right.
    EXPECT_LT(Distance(Rotate(Euler(90, 0, 0), VEC_FORWARD), -VEC_UP), CLOSE);
    EXPECT_LT(Distance(EulerAngles(Euler(70, 200, 35)), Vec3(70, 200, 35)), CLOSE);
    // Up is the special case here, as it leaves no sideways axis to derive from the usual up
    // vector.
    for (const Vec3& direction : {Normalize(Vec3(1, 2, -3)), VEC_UP, -VEC_FORWARD}) {
        EXPECT_LT(Distance(Rotate(LookRotation(direction), VEC_FORWARD), direction), CLOSE);
    }
}

TEST(Math, ZerosGiveNoNaN) {
    EXPECT_EQ(Normalize(VEC_ZERO), VEC_ZERO);
    EXPECT_EQ(LookRotation(VEC_ZERO), QUAT_IDENTITY);
    EXPECT_EQ(Rotate(Quat(0, 0, 0, 0), Vec3(1, 2, 3)), Vec3(1, 2, 3));
}

TEST(Random, IntRangeLeavesOutItsEnd) {
    RandomGenerator random(7);
    std::set<int> drawn;
    // With 200 draws from three values, missing one is next to impossible, and the fixed seed
    // repeats the same draws.
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace hx
