#include "battle/presentation/markers/hint_placement.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace hx {
namespace {

// An open part of 1000 x 1200 pixels, centred on (500, 1000); with the inset of 40 its edges lie at x 40 and 960, and
// at y 440 and 1560.
constexpr Rect OPEN{0, 400, 1000, 1200};
constexpr HintRules RULES{.mostShown = 4, .spacing = 150, .cornerRoom = 280, .inset = 40, .targetHeight = 0.8f};

TEST(HintPlacementTest, AHintStandsOnTheEdgeOnTheLineToItsTarget) {
    struct Case {
        Vec2 target;
        Vec2 place;
    };
    const Case cases[] = {
        {{3000, 1000}, {960, 1000}},  // straight to the right
        {{500, -500}, {500, 440}},    // straight below
        {{1500, 1500}, {960, 1230}},  // up and to the right, on the side
        // Towards the top right corner: moved along the top edge to keep its room from the corner.
        {{1500, 3000}, {680, 1560}},
    };
    for (const Case& one : cases) {
        const std::vector<Vec2> places = PlaceHints(std::span(&one.target, 1), OPEN, RULES);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_NEAR(places[0].x, one.place.x, 0.5f) << one.target.x << ", " << one.target.y;
        EXPECT_NEAR(places[0].y, one.place.y, 0.5f) << one.target.x << ", " << one.target.y;
    }
}

TEST(HintPlacementTest, HintsOnOneEdgeKeepTheirOrderAndTheirDistance) {
    const std::vector<Vec2> targets{{3000, 1010}, {3000, 990}, {3000, 1000}, {3000, 2990}};
    const std::vector<Vec2> places = PlaceHints(targets, OPEN, RULES);
    ASSERT_EQ(places.size(), targets.size());
    std::vector<float> heights;
    for (const Vec2& place : places) {
        EXPECT_FLOAT_EQ(place.x, 960);
        EXPECT_GE(place.y, 440 + RULES.cornerRoom);
        EXPECT_LE(place.y, 1560 - RULES.cornerRoom);
        heights.push_back(place.y);
    }
    EXPECT_LT(places[1].y, places[2].y);
    EXPECT_LT(places[2].y, places[0].y);
    std::ranges::sort(heights);
    for (size_t index = 1; index < heights.size(); ++index)
        EXPECT_GE(heights[index] - heights[index - 1], RULES.spacing);
}

TEST(HintPlacementTest, AHintStandsAsideOfACageInViewNearItsEdge) {
    struct Case {
        Vec2 target;
        std::vector<Vec2> cages;
        Vec2 place;
    };
    const Case cases[] = {
        // Just inside the right edge, where the hint would stand; a little above it, and the hint goes below.
        {{3000, 1000}, {{900, 1000}}, {960, 1000 + RULES.spacing}},
        {{3000, 1000}, {{900, 1100}}, {960, 1100 - RULES.spacing}},
        // Far from the edge, where no hint would cover it.
        {{3000, 1000}, {{500, 1000}}, {960, 1000}},
        // Another cage below, and the corner's room above: there.
        {{3000, 2359}, {{900, 1300}, {900, 1100}}, {960, 1300 + RULES.spacing}},
    };
    for (const Case& one : cases) {
        const std::vector<Vec2> places = PlaceHints(std::span(&one.target, 1), OPEN, RULES, one.cages);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_NEAR(places[0].x, one.place.x, 0.5f) << one.cages.front().y;
        EXPECT_NEAR(places[0].y, one.place.y, 0.5f) << one.cages.front().y;
    }
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// The rules of the fight's HUD, with its picture: 105 pixels in from the point, and at most 122 from its middle turned
// any way, bounce and all.
constexpr HintRules HUD_RULES{
    .mostShown = 3, .spacing = 248, .cornerRoom = 250, .inset = 124, .reach = 105, .targetHeight = 0.8f};
constexpr float PICTURE_HALF = 122;
// The open part of a 1080 x 2160 screen between the joystick and the counters.
constexpr Rect HUD_OPEN{0, 626, 1080, 1008};

Rect PictureAround(Vec2 middle) { return Rect::FromCorners(middle - Vec2(PICTURE_HALF), middle + Vec2(PICTURE_HALF)); }

TEST(HintPlacementTest, AsManyHintsAsAreShownStayWholeOnTheScreenAndApart) {
    // Three targets at a time, in every pair of directions, even all three out beyond one corner.
    const std::vector<std::vector<Vec2>> groups{
        {{-2000, 1100}, {-2000, 1150}, {-2000, 1200}}, {{-2000, 0}, {-100, -2000}, {-2000, -400}},
        {{3000, 4000}, {2500, 4000}, {3000, 3500}},    {{540, -3000}, {560, -3000}, {580, -3000}},
        {{540, 5000}, {-3000, 1130}, {4000, 1130}},
    };
    const Rect screen{0, 0, 1080, 2160};
    for (const std::vector<Vec2>& targets : groups) {
        const std::vector<Vec2> places = PlaceHints(targets, HUD_OPEN, HUD_RULES);
        ASSERT_EQ(places.size(), targets.size());
        for (size_t first = 0; first < places.size(); ++first) {
            const Rect picture = PictureAround(places[first]);
            EXPECT_TRUE(screen.Contains(picture.Min()) && screen.Contains(picture.Max()))
                << "a hint at " << places[first].x << ", " << places[first].y << " is cut by the screen";
            for (size_t second = first + 1; second < places.size(); ++second) {
                EXPECT_FALSE(picture.Overlaps(PictureAround(places[second])))
                    << places[first].x << ", " << places[first].y << " over " << places[second].x << ", "
                    << places[second].y;
            }
        }
    }
}

}  // namespace
}  // namespace hx
