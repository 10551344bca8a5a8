/*
 * Checks dragging, throwing, snapping and cell reuse in scroll views and virtual lists, by moving
 * simulated fingers and comparing positions afterwards. ShowScroll builds a plain view 600 units
 * square, while NamingList turns a list or grid into one whose cells carry their item's letter, so
 * that the cells on show read as a word. Time passes only when a test runs frames, which is how a
 * test tells a held finger from a throw.
 */
#include <cmath>

#include "engine/ui/controls/virtual_list.h"
#include "support/widget_test.h"

namespace hx {
namespace {

/// Names each cell after its item.
template <class Base>
struct NamingList final : Base {
    void UpdateViewsHolder(ItemViewHolder& holder) override {
        // The letter is looked up by index at the time of filling, so items has to change before
        // the list is told of it; at() throws if the list asks beyond the end.
        holder.root->GetObject().name = std::string(1, items.at(holder.itemIndex));
        ++fills;
    }
    std::unique_ptr<ItemViewHolder> CreateViewsHolder(int itemIndex) override {
        ++cellsMade;
        return Base::CreateViewsHolder(itemIndex);
    }
    void Reset(std::string letters) {
        items = std::move(letters);
        // Base is a template parameter, so its members are found only through this->.
        this->ResetItems(static_cast<int>(items.size()));
    }
    std::string Shown() const {
        std::string names;
        // The names are joined in the order of the children, so a reused cell must also take its
        // right place among its siblings for the word to come out right.
        for (const auto& cell : this->Content().ChildObjects()) names += cell->name;
        return names;
    }

    std::string items;
    int fills = 0;
    int cellsMade = 0;
};

using LetterList = NamingList<VirtualList>;
using LetterGrid = NamingList<VirtualGrid>;
// The templates below name the components by these aliases.
REGISTER_COMPONENT(LetterList);
REGISTER_COMPONENT(LetterGrid);

class ScrollingTest : public WidgetTest {
protected:
    ScrollRect& ShowScroll(const std::string& fields, int contentHeight = 3000) {
        const std::string content =
            Format("[{{name: Content, rect: {{anchor: top-stretch, size: {0}}}}}]", contentHeight);
        return *Show("{rect: 600, ScrollRect: " + fields + ", children: " + content + "}")->GetComponent<ScrollRect>();
    }
    // Grows as the content moves up, from 0 at the top to 2400 for the default 3000 in a view of
    // 600.
    static float Scrolled(const ScrollRect& scroll) { return scroll.Content().AnchoredPosition().y; }
};

TEST_F(ScrollingTest, AThrowCoastsToRestButAHeldFingerDoesNotThrow) {
    const ScrollRect& scroll = ShowScroll("{}");
    Pull({540, 900}, {560, 1100});
    // The finger travels 200 but the content only 180, because the first 20 go into starting the
    // drag.
    EXPECT_NEAR(Scrolled(scroll), 180, 0.1) << "from where the drag began";
    // Holding still for half a second uses up the speed of the pull, so the release adds nothing.
    RunSeconds(0.5f);
    Release({560, 1100});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(scroll), 180, 0.1);

    Pull({540, 900}, {540, 1100});
    Release({540, 1100});
    ASSERT_TRUE(RunUntil([&scroll] { return scroll.Velocity() == Vec2(0); }));
    // The second pull goes from 180 to about 360; whatever lies beyond that is coasting.
    EXPECT_GT(Scrolled(scroll), 700);
    EXPECT_EQ(scroll.Content().AnchoredPosition().x, 0);
}

TEST_F(ScrollingTest, TheEndsStretchAndSpringBackOrHoldFast) {
    // Content 200 high is shorter than the view and has nothing to scroll, yet it must stretch and
    // return like the long one.
    for (const int contentHeight : {3000, 200}) {
        const ScrollRect& elastic = ShowScroll("{}", contentHeight);
        Pull({540, 1300}, {540, 900});
        // Without resistance the pull would give about -380, so the upper end of the range proves
        // movement and the lower one proves the resistance.
        EXPECT_THAT(Scrolled(elastic), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
        Release({540, 900});
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(elastic), 0, 0.1);
    }
    const ScrollRect& clamped = ShowScroll("{movementType: clamped}");
    Pull({540, 1300}, {540, 900});
    EXPECT_EQ(Scrolled(clamped), 0);
}

TEST_F(ScrollingTest, PositionSettersAndTheWheelWorkEvenAtScaleZero) {
    ScrollRect& scroll = ShowScroll("{}");
    scroll.GetTransform().SetLocalScale(VEC_ZERO);
    scroll.SetVerticalNormalizedPosition(0.25f);
    RunFrames(5);
    // Normalized 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25) * 2400 = 1800. The frames
    // in between show that the position is kept.
    EXPECT_FLOAT_EQ(Scrolled(scroll), 1800);

    scroll.GetTransform().SetLocalScale(VEC_ONE);
    platform.Send({.type = InputEvent::Type::MouseMove, .position = {540, 1080}});
    platform.Send({.type = InputEvent::Type::Wheel, .position = {540, 1080}, .wheel = -100});
    RunFrames();
    // From 1800 only 600 are left, and the wheel stops at the end instead of passing it.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);
}

TEST_F(ScrollingTest, ASecondFingerCannotStealADrag) {
    const ScrollRect& scroll = ShowScroll("{}");
    Pull({540, 900}, {540, 1100}, 0);
    // This finger pulls the opposite way, so if it had any say the 180 below would shrink, and its
    // release would end the drag.
    Pull({600, 1300}, {600, 900}, 1);
    Release({600, 900}, 1);
    EXPECT_TRUE(scroll.IsDragging());
    EXPECT_NEAR(Scrolled(scroll), 180, 0.1);
}

TEST_F(ScrollingTest, AListKeepsOnlyTheCellsInViewAndRefillsOnlyWhatChanges) {
    Show(
        "{rect: [350, 100], LetterList: {cell: Cell, horizontal: true, spacing: 10}, children: [{name: Cell, rect: "
        "90}]}");
    auto& list = Find<LetterList>("Test");
    list.Reset("abcdefghijklmnopqrstuvwxyz");
    // Cells start every 90 + 10 = 100 units, so a view of 350 holds three and part of a fourth.
    EXPECT_EQ(list.Shown(), "abcd");

    list.fills = 0;
    list.items.insert(1, "X");
    list.InsertItems(1, 1);
    EXPECT_EQ(list.Shown(), "aXbc");
    list.items.erase(0, 2);
    list.RemoveItems(0, 2);
    RunFrames(3);
    EXPECT_EQ(list.Shown(), "bcde");
    // One fill for X, which pushes d out, then one each for d and e as they come in. The cells of
    // a, b and c keep their contents, and idle frames fill nothing.
    EXPECT_EQ(list.fills, 3);
    // The view's left edge is 540 - 175 = 365, and c is now second, at 365 + 100 = 465.
    EXPECT_THAT(RectOnScreen("c"), IsRect(465, 1035, 90, 90));

    // An index past the last item goes to the end of the list.
    list.ScrollTo(1000);
    EXPECT_EQ(list.Shown(), "wxyz");
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 1);
    // Four cells show at a time, so at most one spare was ever made for 26 letters.
    EXPECT_LE(list.cellsMade, 5);

    list.Reset("AB");
    EXPECT_EQ(list.Shown(), "AB");
    list.Reset("");
    EXPECT_EQ(list.VisibleItemsCount(), 0);
}

TEST_F(ScrollingTest, ASnappingListComesToRestOnAWholeCellAfterADragOrAThrow) {
    // Four cells and their spacing fill the view exactly, so that a whole cell at its start leaves none cut at its end.
    for (const bool snap : {false, true}) {
        const Ref<GameObject> shown = Show(Format(
            "{{rect: [390, 100], LetterList: {{cell: Cell, horizontal: true, spacing: 10, snap: {0}}}, children: "
            "[{{name: Cell, rect: 90}}]}}",
            snap ? "true" : "false"));
        auto& list = *shown->GetComponent<LetterList>();
        list.Reset("abcdefghij");
        const auto scrolled = [&list] { return -list.Content().AnchoredPosition().x; };

        Pull({700, 1080}, {540, 1080});
        const float dragged = scrolled();
        // A drag that ended on a cell's edge would pass with or without snapping, so the test
        // insists on an offset in between.
        ASSERT_GT(std::fmod(dragged, 100.f), 20) << "the drag should end between two cells";
        RunSeconds(0.5f);
        Release({540, 1080});
        RunSeconds(1);
        // With snapping, a drag of about 140 rests at round(1.4) * 100 = 100; without it the list
        // stays where the finger left it.
        EXPECT_NEAR(scrolled(), snap ? std::round(dragged / 100) * 100 : dragged, 0.01) << "snap " << snap;

        Pull({700, 1080}, {560, 1080});
        Release({560, 1080});
        ASSERT_TRUE(RunUntil([&list] { return list.Velocity() == Vec2(0); }));
        RunSeconds(1);
        if (snap) {
            // remainder measures to the nearest multiple: 299.995 gives -0.005, where fmod would
            // give 99.995 and fail.
            EXPECT_NEAR(std::remainder(scrolled(), 100.f), 0, 0.01) << scrolled();
            EXPECT_EQ(list.Shown().size(), 4u) << list.Shown();
        }
        shown->Destroy();
        RunFrames();
    }
}

TEST_F(ScrollingTest, AGridScrollsByWholeRowsOfAsManyCellsAsFit) {
    Show("{rect: [330, 200], LetterGrid: Cell, children: [{name: Cell, rect: 100}]}");
    auto& grid = Find<LetterGrid>("Test");
    grid.Reset("abcdefghijk");
    EXPECT_EQ(grid.MaxCellsPerGroup(), 3);
    EXPECT_EQ(grid.Shown(), "abcdef");
    // Three cells of 100 leave 30 of the 330, split between both sides, so the row starts at 375 +
    // 15 = 390.
    EXPECT_THAT(RectOnScreen("d"), IsRect(390, 980, 100, 100));

    Pull({540, 1000}, {540, 1170});
    // The pull scrolls by about 150, so the view covers 150 to 350: the end of the second row, the
    // third, and the two cells of the last.
    EXPECT_EQ(grid.Shown(), "defghijk");
}

}  // namespace
}  // namespace hx
