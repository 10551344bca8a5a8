/*
 * Pushes runs of numbers through a Lookahead of four and checks that they come out once and in
 * order, late ones through Finish.
 */
#include "engine/core/lookahead.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(Lookahead, HandsOnEveryItemOnceInItsOrder) {
    for (const int count : {0, 1, 3, 4, 11}) {
        Lookahead<int, 4> lookahead;
        std::vector<int> taken;
        for (int item = 0; item < count; ++item) {
            lookahead.Push(item, [&](int early) { taken.push_back(early); });
            // Four items are held back, so pushing item 4 is the first to hand one on, item 0.
            EXPECT_EQ(std::ssize(taken), std::max(0, item - 3)) << count;
        }
        lookahead.Finish([&](int late) { taken.push_back(late); });
        std::vector<int> all(count);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(taken, all) << count;
    }
}

}  // namespace
}  // namespace hx
