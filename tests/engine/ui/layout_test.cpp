/*
 * Checks where rectangles end up on a canvas of 1080 by 2160 whose y runs upwards, first for
 * single rects and then for rows, grids and boxes that fit their content. Scenes are written in
 * the short YAML forms, and positions are compared in screen units. After a change to a layout the
 * tests run frames or rebuild at once, since children are placed by a layout pass.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "support/widget_test.h"

namespace hx {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, ShortFormsOfARectMeanWhatTheySayAndSurviveCloning) {
    // Margins run left, bottom, right, top: [10, 20, 30, 40] leaves 1080 - 10 - 30 = 1040 by 2160
    // - 20 - 40 = 2100. On a stretched side the margin wins over the size, so top-stretch with a
    // margin of 30 is 1020 wide, not 400.
    const std::vector<std::pair<std::string, Rect>> cases{
        {"{}", {0, 0, 1080, 2160}},
        {"{size: [200, 100]}", {440, 1030, 200, 100}},
        {"{margin: [10, 20, 30, 40]}", {10, 20, 1040, 2100}},
        {"{anchor: top-right, size: 100, pos: [-10, -20]}", {970, 2040, 100, 100}},
        {"{anchor: top-stretch, size: [400, 100], margin: [30, 20]}", {30, 2040, 1020, 100}},
        {"{anchor: bottom-left, pivot: 0.5, size: 100, pos: 200}", {150, 150, 100, 100}},
        {"{anchor: [0.5, 0, 1, 0.25]}", {540, 0, 540, 540}},
    };
    for (const auto& [yaml, expected] : cases) {
        SCOPED_TRACE(yaml);
        const Ref<RectTransform> rect = RectOf(*Show("rect: " + yaml));
        const auto isExpected = IsRect(expected.x, expected.y, expected.width, expected.height);
        EXPECT_THAT(rect->ScreenRect(), isExpected);
        // Writing back the offset just read must change nothing. The clone is compared afterwards,
        // so it would show a shift from this step as well as a loss in copying.
        rect->SetOffsetMin(rect->OffsetMin());
        EXPECT_THAT(RectOf(*rect->GetObject().Clone(canvas->GetTransform()))->ScreenRect(), isExpected);
    }
    EXPECT_THAT([this] { Show("rect: {anchor: upper-left}"); }, ThrowsError("no anchor \"upper-left\""));
}

TEST_F(LayoutTest, AMirroredRectTakesThePlaceOfItsImageAndTwiceItsOwn) {
    // A mirrored left edge is 1080 minus the old right edge. The first rect spans x 740 to 940 and
    // so lands at 140; the third sticks out to 1284 and lands at -204.
    const std::vector<std::pair<std::string, Rect>> cases{
        {"{size: [200, 100], pos: [300, 0]}", {140, 1030, 200, 100}},
        {"{anchor: top-left, size: 100, pos: [40, -20]}", {940, 2040, 100, 100}},
        {"{anchor: right, pivot: [0, 0.5], size: [190, 60], pos: [14, 0]}", {-204, 1050, 190, 60}},
        {"{anchor: stretch, margin: [10, 20, 130, 40]}", {130, 20, 940, 2100}},
        {"{anchor: [0.5, 0, 1, 0.25], pivot: [0.2, 0]}", {0, 0, 540, 540}},
    };
    for (const auto& [yaml, mirrored] : cases) {
        SCOPED_TRACE(yaml);
        const Ref<RectTransform> rect = RectOf(*Show("rect: " + yaml));
        const Rect before = rect->ScreenRect();
        rect->MirrorAcrossParent();
        EXPECT_THAT(rect->ScreenRect(), IsRect(mirrored.x, mirrored.y, mirrored.width, mirrored.height));
        // Mirroring twice must lead back to the start, whatever the anchors and the pivot.
        rect->MirrorAcrossParent();
        EXPECT_THAT(rect->ScreenRect(), IsRect(before.x, before.y, before.width, before.height));
        rect->GetObject().Destroy();
    }
    const Ref<RectTransform> tilted = RectOf(*Show("{rotation: [0, 0, -6], rect: {size: 100}}"));
    tilted->MirrorAcrossParent();
    EXPECT_NEAR(tilted->LocalEulerAngles().z, 6, 1e-3) << "a badge tilted down to the right tilts down to the left";
}

TEST_F(LayoutTest, AMirroredRowRunsTheOtherWayFromItsOtherSide) {
    Show(R"(
rect: {anchor: bottom-left, size: [400, 100]}
HorizontalLayoutGroup: {spacing: 10, padding: [5, 0, 25, 0], align: left}
children:
  - {name: A, rect: {size: [100, 40]}}
  - {name: B, rect: {size: [50, 80]}})");
    Find<LayoutGroup>("Test").MirrorHorizontally();
    RunFrames();
    // The left padding of 5 now counts from the right: A starts at 400 - 5 - 100 = 295, and B,
    // after the gap of 10, at 295 - 10 - 50 = 235. Heights are not affected.
    EXPECT_THAT(RectOnScreen("A"), IsRect(295, 30, 100, 40));
    EXPECT_THAT(RectOnScreen("B"), IsRect(235, 10, 50, 80));
}

TEST_F(LayoutTest, HiddenRectsFollowTheirParentAndKeepAWorldPosition) {
    Show("{active: false, rect: {size: 400}, children: [{name: Corner, rect: {anchor: top-left, size: 50}}]}");
    Find("Test").SetSize({600, 200});
    // The parent is inactive, yet its new size counts at once: centred, it has its top left corner
    // at (240, 1180), and the child hangs 50 below that.
    EXPECT_THAT(RectOnScreen("Corner"), IsRect(240, 1130, 50, 50));

    Find("Corner").SetPosition({300, 1100, 0});
    // The anchored position is measured from that corner: 300 - 240 = 60 and 1100 - 1180 = -80.
    EXPECT_EQ(Find("Corner").AnchoredPosition(), Vec2(60, -80));
    Find("Corner").SetPositionAndRotation({320, 1000, 0}, QUAT_IDENTITY);
    EXPECT_EQ(Find("Corner").AnchoredPosition(), Vec2(80, -180));

    // A scale of zero squeezes everything into the centre of the parent and cannot be inverted.
    // Even that very point must not count as inside.
    Find("Test").SetLocalScale(VEC_ZERO);
    EXPECT_FALSE(Find("Corner").ContainsScreenPoint({540, 1080}));
}

TEST_F(LayoutTest, ARowFitsItsChildrenAndClosesGapsWhenOneIsHidden) {
    Show(R"(
rect: {anchor: bottom-left}
HorizontalLayoutGroup: {spacing: 10, padding: 5, align: bottom}
ContentSizeFitter: {width: true, height: true}
children:
  - {name: A, rect: {size: [100, 40]}}
  - {name: Badge, rect: {size: 500}, LayoutElement: {ignoreLayout: true}}
  - {name: B, rect: {size: [50, 80]}})");
    // The width is 5 + 100 + 10 + 50 + 5 = 170 and the height 80 + 10 = 90. The badge of 500 takes
    // no part because it ignores the layout.
    EXPECT_THAT(RectOnScreen("Test"), IsRect(0, 0, 170, 90));
    EXPECT_THAT(RectOnScreen("A"), IsRect(5, 5, 100, 40));
    EXPECT_THAT(RectOnScreen("B"), IsRect(115, 5, 50, 80));

    Find("A").GetObject().SetActive(false);
    RunFrames();
    // With A hidden its gap goes too, which leaves 5 + 50 + 5 = 60. The height stays, since B is
    // the taller child.
    EXPECT_THAT(RectOnScreen("Test"), IsRect(0, 0, 60, 90));
    EXPECT_THAT(RectOnScreen("B"), IsRect(5, 5, 50, 80));

    Find("B").SetSize({70, 20});
    RunFrames();
    EXPECT_THAT(RectOnScreen("Test"), IsRect(0, 0, 80, 30));
}

TEST_F(LayoutTest, SpareRoomGoesToFlexibleChildrenAndScarceRoomIsShared) {
    Show(R"(
rect: {anchor: bottom-left, size: [500, 100]}
HorizontalLayoutGroup: {controlWidth: true, expandHeight: true}
children:
  - {name: A, LayoutElement: {preferred: [100, -1], min: [100, -1]}}
  - {name: B, LayoutElement: {preferred: [200, -1], flexible: [1, -1]}})");
    // Only B is flexible, so it gets the 200 left over on top of its preferred 200.
    EXPECT_THAT(RectOnScreen("B"), IsRect(100, 0, 400, 100));

    Find("Test").SetSize({150, 60});
    RunFrames();
    // A cannot go below its minimum of 100, so B, which has none, is left with 50 of the 150.
    EXPECT_THAT(RectOnScreen("A"), IsRect(0, 0, 100, 60));
    EXPECT_THAT(RectOnScreen("B"), IsRect(100, 0, 50, 60));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    Show(R"(
rect: {anchor: bottom-left, size: [320, 0]}
GridLayoutGroup: {cellSize: 100, spacing: 10, align: top-left}
ContentSizeFitter: {height: true}
children: [{name: A}, {name: B}, {name: C}, {name: D}])");
    // Three cells and two gaps fill 320 exactly, and D must wrap. Two rows make the grid 210 high,
    // with its bottom at 0, so the first row starts at y 110.
    EXPECT_THAT(RectOnScreen("C"), IsRect(220, 110, 100, 100));
    EXPECT_THAT(RectOnScreen("D"), IsRect(0, 0, 100, 100));
}

TEST_F(LayoutTest, AHiddenBubbleGrowsWithItsWrappedTextOnAnImmediateRebuild) {
    Show(R"(
active: false
rect: {size: 10}
VerticalLayoutGroup: {padding: 20, controlWidth: true, controlHeight: true}
ContentSizeFitter: {width: true, height: true, maxSize: [300, 0]}
children: [{name: Words, Text: Hi}])");
    // No layout pass can be left to the frames here, as the object is inactive; the rebuild has to
    // finish the whole job in one call.
    layout::RebuildImmediate(Find("Test"));
    EXPECT_LT(Find("Test").Size().x, 100);

    auto& words = Find<Text>("Words");
    words.SetText("A good deal more than fits on one line");
    layout::RebuildImmediate(Find("Test"));
    // The width stops at 300, so the text has to wrap. Its size must stay as set, which shows that
    // the box grew instead of the words shrinking.
    EXPECT_GT(words.Layout().lineCount, 2);
    EXPECT_EQ(words.Layout().fontSize, words.FontSize());
    // The height has no limit, as the 0 in maxSize shows, and comes to that of the wrapped text
    // plus 20 of padding above and below.
    EXPECT_EQ(Find("Test").Size(), Vec2(300, words.PreferredHeight() + 40));
}

}  // namespace
}  // namespace hx
