/*
 * Fits the virtual screen to windows of several shapes, then checks the letterbox that places this
 * screen in a window.
 */
#include "engine/platform/virtual_screen.h"

#include <gtest/gtest.h>

#include "engine/platform/letterbox.h"

namespace hx {
namespace {

TEST(VirtualScreenTest, TakesTheWindowsShapeAndHoldsTheWholeDesign) {
    struct Case {
        Int2 window;
        Int2 screen;
    };
    constexpr Case CASES[] = {
        {{540, 1080}, {1080, 2160}},   // the design's shape, at any size
        {{1080, 2400}, {1080, 2400}},  // taller: more height
        {{1080, 1920}, {1215, 2160}},  // wider: more width
        {{1200, 1600}, {1620, 2160}}, {{2000, 1000}, {4320, 2160}}, {{0, 0}, {1080, 2160}},
    };
    for (const Case& each : CASES) {
        SCOPED_TRACE(testing::Message() << each.window.x << "x" << each.window.y);
        // Sets the size that Size() and Letterbox read. For 1080x1920 the height stays 2160 and
        // the width becomes 1080 * 2160 / 1920 = 1215.
        VirtualScreen::FitTo(each.window);
        EXPECT_EQ(VirtualScreen::Size(), each.screen);
        if (each.window.x == 0) continue;

        const Letterbox box(each.window);
        EXPECT_EQ(box.origin, Int2(0)) << "a window of the screen's own shape has no bars";
        EXPECT_EQ(box.size, each.window);
        EXPECT_EQ(box.ToScreen(Vec2(each.window)), Vec2(each.screen));
    }

    VirtualScreen::FitTo({1080, 2400});
    const Letterbox resized({1000, 1000});
    // 1080x2400 scaled by 1000 / 2400 is 450 wide, which leaves bars of 275 on both sides.
    EXPECT_EQ(resized.size, Int2(450, 1000)) << "a window reshaped later shows the screen letterboxed";
    EXPECT_EQ(resized.origin, Int2(275, 0));
    // The size is static and outlasts this test, so the design's is put back.
    VirtualScreen::FitTo({1080, 2160});
}

}  // namespace
}  // namespace hx
