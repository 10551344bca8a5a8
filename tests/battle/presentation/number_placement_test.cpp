#include "battle/presentation/markers/number_placement.h"

#include <vector>

#include <gtest/gtest.h>

namespace hx {
namespace {

// A number of 100 x 50 pixels that rises 100 and grows by 15 and 7.5 on each side as it pops, on a screen of
// 1000 x 2000 pixels.
constexpr Vec2 SIZE{100, 50};
constexpr Vec2 POP_ROOM{15, 7.5f};
constexpr float RISE = 100;
constexpr Rect ROOM{POP_ROOM.x, POP_ROOM.y, 1000 - 2 * POP_ROOM.x, 2000 - 2 * POP_ROOM.y};

Rect Moved(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

Rect Popped(const Rect& rect) { return Rect::FromCorners(rect.Min() - POP_ROOM, rect.Max() + POP_ROOM); }

TEST(NumberPlacementTest, ANumberWithNothingAroundItStaysWhereItWasShown) {
    const Rect shown{400, 1000, SIZE.x, SIZE.y};
    EXPECT_EQ(PlaceNumber(shown, {.room = ROOM, .risePixels = RISE, .popRoom = POP_ROOM}), Vec2(0));
}

// Near an edge, the places that would leave the screen used to be pushed back onto the few that stay, so a number in a
// crowd there had nowhere to go.
TEST(NumberPlacementTest, ANumberAtAnEdgeFindsTheFreePlaceFartherIn) {
    struct Case {
        const char* edge;
        Rect shown;
        Rect taken;
    };
    const Case cases[] = {
        // Others fill the side from the number's height to far above it; there is room beside them.
        {"right", {920, 1000, SIZE.x, SIZE.y}, Rect::FromCorners({780, 800}, {1000, 1400})},
        {"left", {-20, 1000, SIZE.x, SIZE.y}, Rect::FromCorners({0, 800}, {220, 1400})},
        // It cannot rise at the top, and the places beside it are taken: it goes below.
        {"top", {450, 1960, SIZE.x, SIZE.y}, Rect::FromCorners({300, 1830}, {700, 2000})},
    };
    for (const Case& one : cases) {
        const Vec2 shift = PlaceNumber(
            one.shown, {.room = ROOM, .risePixels = RISE, .popRoom = POP_ROOM, .labels = std::span(&one.taken, 1)});
        const Rect placed = Moved(one.shown, shift);
        EXPECT_FALSE(Popped(placed).Overlaps(one.taken)) << one.edge;
        EXPECT_GE(placed.x, ROOM.x - 0.5f) << one.edge;
        EXPECT_LE(placed.Max().x, ROOM.Max().x + 0.5f) << one.edge;
        EXPECT_GE(placed.y, ROOM.y - 0.5f) << one.edge;
        EXPECT_LE(placed.Max().y + RISE, ROOM.Max().y + 0.5f) << one.edge;
    }
}

TEST(NumberPlacementTest, ANumberWiderThanTheRoomStandsInItsMiddle) {
    const Rect room{0, 0, 80, 2000};
    const Rect shown{-200, 500, SIZE.x, SIZE.y};
    const Vec2 shift = PlaceNumber(shown, {.room = room, .risePixels = RISE, .popRoom = POP_ROOM});
    EXPECT_FLOAT_EQ(Moved(shown, shift).Center().x, room.Center().x);
    EXPECT_FLOAT_EQ(shift.y, 0);
}

// A number shown over something the player must see moves off it where there is room, and where there is none, it
// would rather lie over the hero than over another number.
TEST(NumberPlacementTest, ANumberKeepsOffTheControlsAndTheHero) {
    const Rect shown{400, 1000, SIZE.x, SIZE.y};
    const Rect under = Rect::FromCorners({350, 950}, {550, 1300});
    const std::vector<Rect> around = {
        Rect::FromCorners({0, 0}, {1000, 950}), Rect::FromCorners({0, 1300}, {1000, 2000}),
        Rect::FromCorners({0, 950}, {350, 1300}), Rect::FromCorners({550, 950}, {1000, 1300})};
    struct Case {
        const char* what;
        std::vector<Rect> labels;
        std::vector<Rect> controls;
        std::vector<Rect> figures;
        /// Those that it must not lie over.
        std::vector<Rect> clearOf;
    };
    const Case cases[] = {
        {"a control", {}, {under}, {}, {under}},
        {"the hero", {}, {}, {under}, {under}},
        // Labels fill all the places but those over the hero.
        {"another number", around, {}, {under}, around},
    };
    for (const Case& one : cases) {
        const Vec2 shift = PlaceNumber(shown, {.room = ROOM,
                                               .risePixels = RISE,
                                               .popRoom = POP_ROOM,
                                               .labels = one.labels,
                                               .controls = one.controls,
                                               .figures = one.figures});
        for (const Rect& clear : one.clearOf) EXPECT_FALSE(Popped(Moved(shown, shift)).Overlaps(clear)) << one.what;
    }
}

}  // namespace
}  // namespace hx
