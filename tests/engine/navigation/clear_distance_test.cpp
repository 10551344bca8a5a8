#include "engine/navigation/clear_distance.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace hx {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float MEANINGFUL_REACH = 0.01f;

/// The square distances `steps` floats away from `value`, up or down.
float StepsFrom(float value, int steps) {
    return std::bit_cast<float>(static_cast<uint32_t>(static_cast<int64_t>(std::bit_cast<uint32_t>(value)) + steps));
}

bool IsClear(float reach, float distanceSquared) { return OverlapOf(reach, distanceSquared) < TOLERATED_OVERLAP; }

TEST(ClearDistanceTest, BeyondTheBoundEveryPairIsClearAndJustShortOfItOneIsNot) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> agentReach(MEANINGFUL_REACH, 4);
    std::vector<float> reaches = {MEANINGFUL_REACH, 0.25f, 0.5f, 1, 1.1f, 3, 1000, 65535};
    for (int index = 0; index < 20000; ++index) reaches.push_back(agentReach(random));
    for (const float reach : reaches) {
        const float bound = ClearDistanceSquared(reach);
        ASSERT_TRUE(std::isfinite(bound)) << reach;
        for (int steps = 1; steps <= 64; ++steps) ASSERT_TRUE(IsClear(reach, StepsFrom(bound, steps))) << reach;
        ASSERT_TRUE(IsClear(reach, bound * 4)) << reach;
        // A bound far beyond the first clear distance would leave the pushes to take roots for nothing.
        ASSERT_FALSE(IsClear(reach, StepsFrom(bound, -8))) << reach;
    }
}

TEST(ClearDistanceTest, ReachesOutsideTheBoundedOnesAreLeftToTheOverlap) {
    struct Case {
        float reach;
        float bound;
    };
    const Case cases[] = {{0, -INF},
                          {StepsFrom(TOLERATED_OVERLAP, -1), -INF},
                          {-1, -INF},
                          {TOLERATED_OVERLAP, INF},
                          {2 * TOLERATED_OVERLAP, INF},
                          {65536, INF},
                          {1e30f, INF},
                          {INF, INF},
                          {std::nanf(""), INF}};
    for (const Case& test : cases) EXPECT_EQ(ClearDistanceSquared(test.reach), test.bound) << test.reach;
    // A reach short of the tolerated overlap is clear at every distance, touching ones too.
    for (const float distanceSquared : {0.0f, 1e-12f, 1.0f, INF}) {
        EXPECT_TRUE(IsClear(StepsFrom(TOLERATED_OVERLAP, -1), distanceSquared));
    }
    EXPECT_FALSE(IsClear(TOLERATED_OVERLAP, 0));
}

}  // namespace
}  // namespace hx
