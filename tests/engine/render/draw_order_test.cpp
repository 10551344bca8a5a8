#include "engine/render/draw_order.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace hx {
namespace {

/// Renderers are told apart by their address only, so any distinct ones will do.
Renderer* RendererOf(uint32_t listing) { return reinterpret_cast<Renderer*>(uintptr_t{listing + 1} * 64); }

/// What a stable sort of the listing's renderers in view by their layer and order gives.
std::vector<uint32_t> Expected(const std::vector<int64_t>& orders, const std::vector<bool>& inView) {
    std::vector<uint32_t> listed;
    for (uint32_t listing = 0; listing < orders.size(); ++listing) {
        if (inView[listing]) listed.push_back(listing);
    }
    std::ranges::stable_sort(listed, {}, [&](uint32_t listing) { return orders[listing]; });
    return listed;
}

std::vector<uint32_t> Sorted(DrawOrder& order, const std::vector<int64_t>& orders, const std::vector<bool>& inView) {
    order.Begin(orders.size());
    for (uint32_t listing = 0; listing < orders.size(); ++listing) {
        if (inView[listing]) order.Add({orders[listing], listing, RendererOf(listing)});
    }
    std::vector<uint32_t> sorted;
    for (const QueuedRenderer& queued : order.Sort()) {
        EXPECT_EQ(queued.renderer, RendererOf(queued.listing));
        sorted.push_back(queued.listing);
    }
    return sorted;
}

/// Frame after frame, renderers come into view and leave it, some step past their neighbours and some jump far, many
/// share an order, and now and then the listing is closed up or the whole scene changes its orders: whatever the
/// last frame's order was, the frame's is the stable sort's.
TEST(DrawOrderTest, GivesTheStableSortsOrderWhateverTheLastFramesWas) {
    std::minstd_rand random(7);
    DrawOrder order;
    std::vector<int64_t> orders;
    std::vector<bool> inView;
    for (int frame = 0; frame < 400; ++frame) {
        for (int added = std::uniform_int_distribution(0, 6)(random); added > 0; --added) {
            orders.push_back(std::uniform_int_distribution<int64_t>(0, 40)(random));
            inView.push_back(true);
        }
        for (size_t listing = 0; listing < orders.size(); ++listing) {
            const int roll = std::uniform_int_distribution(0, 99)(random);
            if (roll < 5) inView[listing] = !inView[listing];
            if (roll >= 5 && roll < 25) orders[listing] += std::uniform_int_distribution<int64_t>(-2, 2)(random);
            if (roll == 99) orders[listing] = std::uniform_int_distribution<int64_t>(-(int64_t{1} << 40), 40)(random);
        }
        if (frame % 50 == 49) {
            for (int64_t& each : orders) each = 40 - each;
        }
        if (frame % 97 == 96) {
            // The listing is closed up: renderers out of view leave it, and the others take new indices.
            std::vector<int64_t> kept;
            for (size_t listing = 0; listing < orders.size(); ++listing) {
                if (inView[listing]) kept.push_back(orders[listing]);
            }
            orders = kept;
            inView.assign(orders.size(), true);
            order.Forget();
        }
        ASSERT_EQ(Sorted(order, orders, inView), Expected(orders, inView)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace hx
