/*
 * Grows an AppendBuffer in uneven steps beside a std::vector that serves as the model, then clears
 * and refills it.
 */
#include "engine/render/append_buffer.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(AppendBufferTest, KeepsWhatWasWrittenAcrossGrowthAndReusesItsMemoryAfterAClear) {
    AppendBuffer<int> buffer;
    std::vector<int> expected;
    for (const size_t count : {1, 0, 3, 7, 1, 40, 2, 100}) {
        int* added = buffer.Extend(count);
        for (size_t i = 0; i < count; ++i) {
            // The values count up across calls, so one lost or misplaced in growth shows in the
            // comparison.
            added[i] = static_cast<int>(expected.size());
            expected.push_back(added[i]);
        }
        ASSERT_EQ(std::vector<int>(buffer.Values().begin(), buffer.Values().end()), expected);
    }

    const int* memory = buffer.Values().data();
    buffer.Clear();
    EXPECT_TRUE(buffer.Values().empty());
    *buffer.Extend(expected.size()) = -1;
    // The same 154 values fit the memory already held, so the address must not change.
    EXPECT_EQ(buffer.Values().data(), memory);
    EXPECT_EQ(buffer.Size(), expected.size());
}

}  // namespace
}  // namespace hx
