/*
 * Sends touch events through the test platform and checks which touches and phases each frame
 * shows.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace hx {
namespace {

using InputTest = EngineTest;
using Type = InputEvent::Type;

TEST_F(InputTest, ATapWithinOneFrameBeginsAndEndsInTwoBesideAMovingFinger) {
    platform.Send({.type = Type::TouchDown, .finger = 1, .position = {10, 10}});
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 1);

    platform.Send({.type = Type::TouchMove, .finger = 1, .position = {12, 10}});
    platform.Send({.type = Type::TouchDown, .position = {500, 500}});
    // Down and up arrive before the same frame, so the end is held back for the next one;
    // otherwise the tap would never be seen to begin.
    platform.Send({.type = Type::TouchUp, .position = {500, 500}});
    platform.Send({.type = Type::TouchMove, .finger = 1, .position = {15, 11}});
    RunFrames();
    // Both moves add up: from 10, 10 to 15, 11.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 1));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
}  // namespace hx
