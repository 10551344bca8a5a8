/*
 * Feeds made-up SDL mouse and finger events to SdlInput and checks the touches that come out:
 * their finger numbers and their screen positions.
 */
#include "engine/platform/desktop/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(SdlInputTest, PointersAreMappedThroughTheLetterboxAndNumberedFromZero) {
    // The screen takes the middle 270 of the window's 1000 columns.
    constexpr Int2 WINDOW(1000, 540);
    SdlInput input;
    std::vector<InputEvent> touches;
    const auto send = [&](const SDL_Event& event) {
        input.Translate(event, WINDOW, touches);
        // Keeps the types up to TouchUp in the enum's order and drops the rest.
        std::erase_if(touches, [](const InputEvent& each) { return each.type > InputEvent::Type::TouchUp; });
    };
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        // SDL gives fingers as shares of the window: (500, 135) here, so (500 - 365) * 4 = 540 and
        // (540 - 135) * 4 = 1620.
        send({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    };

    send({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 100}});
    EXPECT_TRUE(touches.empty());

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 365, .y = 540}});
    finger(SDL_FINGERDOWN, 901);
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 635, .y = 0}});
    finger(SDL_FINGERDOWN, 55);
    finger(SDL_FINGERMOTION, 901);

    std::vector<int> fingers;
    for (const InputEvent& touch : touches) fingers.push_back(touch.finger);
    // The mouse's release frees 0, which finger 55 then takes, while 901 keeps 1.
    ASSERT_EQ(fingers, (std::vector{0, 1, 0, 0, 1}));
    EXPECT_EQ(touches[0].position, Vec2(0, 0));
    EXPECT_EQ(touches[1].position, Vec2(540, 1620));
    EXPECT_EQ(touches[2].position, Vec2(1080, 2160));
}

}  // namespace
}  // namespace hx
