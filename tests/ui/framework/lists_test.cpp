/*
 * Checks the list widgets: bound lists that follow an observable collection, tables that ask
 * callbacks for their rows, and a page switcher. Cells take their number or index as their object
 * name, so a test compares what is shown by joining the names under the content. Tables go through
 * ShowTable, whose callbacks read rowCount and raise fills; a test changes rowCount first and then
 * asks the table to update. Geometry is checked on a 1080 x 2160 screen with the widgets in its
 * middle.
 */
#include "support/widget_test.h"
#include "ui/framework/binding/binding_adapter.h"
#include "ui/framework/binding/list_view_base.h"
#include "ui/framework/table/table_view_ex.h"
#include "ui/framework/widgets/ui_page_switcher.h"

namespace hx {
namespace {

using Number = std::shared_ptr<int>;

/// Takes its number as its name.
class NumberCell final : public UIElement {
    void OnSetData() override { GetObject().name = ToText(*Data().As<int>()); }
};

// ListViewBase is a template, so a concrete class is needed to register a component that the YAML
// can name.
class BoundNumbers final : public ListViewBase<int> {};

REGISTER_COMPONENT(NumberCell);
REGISTER_COMPONENT(BoundNumbers);

std::shared_ptr<ObservableList<Number>> Numbers(int count) {
    const auto list = std::make_shared<ObservableList<Number>>();
    for (int i = 0; i < count; ++i) list->Add(std::make_shared<int>(i));
    return list;
}

// Inactive children are skipped, so only cells in use are compared. The names come in child order,
// which is why the expected strings also check the order of the cells.
std::string NamesIn(const Transform& content) {
    std::vector<std::string> names;
    for (const Ref<Transform>& child : content.Children()) {
        if (child->GetObject().IsActiveSelf()) names.push_back(child->Name());
    }
    return Join(names, " ");
}

class ListsTest : public WidgetTest {
protected:
    /// A table of rows of 100 x 50 whose cells are named by their index.
    template <class Table>
    Table& ShowTable(const std::string& size, const std::string& settings) {
        // Doubled braces are literal ones for Format; the single ones take the size, the
        // component's type name and the extra settings. Settings are pasted inside the component's
        // own map, so they must be written as "key: value" pairs.
        const std::string yaml = Format(R"(
rect: {{size: {0}}}
{1}: {{itemTemplate: Cell, defaultItemSize: [100, 50], poolSize: 4, {2}}}
children: [{{name: Content}}, {{name: Cell, active: false}}]
)",
                                        size, TypeName(typeid(Table)), settings);
        Table& table = *Show(yaml)->template GetComponent<Table>();
        // The count is read through the fixture, so a new rowCount has no effect until the test
        // calls one of the table's update methods.
        table.SetItemCountFunc([this] { return rowCount; });
        table.SetUpdateFunc([this](int index, const TableView::Cell& cell) {
            cell->GetObject().name = ToText(index);
            ++fills;
        });
        // The first fill happens here, so fills already counts the rows in view when the table is
        // returned.
        table.UpdateData(true);
        return table;
    }

    int rowCount = 1000;
    int fills = 0;
};

TEST_F(ListsTest, ListViewFollowsSeveralChangesInOneFrame) {
    const Ref<GameObject> view = Show(R"(
rect: {}
BoundNumbers: {}
children: [{name: content}, {name: itemTemplate, active: false, NumberCell: {}}]
)");
    const auto list = Numbers(5);
    view->GetComponent<BoundNumbers>()->SetItems(list);

    // From 0 1 2 3 4 the two removals leave 0 3 4, since the second one hits the item that moved
    // up into index 1. The insert gives 7 0 3 4, the set 7 8 3 4, and moving index 3 to the front
    // 4 7 8 3. No frame runs in between, so each change must be applied against the result of the
    // one before.
    list->RemoveAt(1);
    list->RemoveAt(1);
    list->Insert(0, std::make_shared<int>(7));
    list->Set(1, std::make_shared<int>(8));
    list->Move(3, 0);
    EXPECT_EQ(NamesIn(Find("content")), "4 7 8 3");

    // Once another list is bound, clearing the old one must not touch the cells.
    view->GetComponent<BoundNumbers>()->SetItems(Numbers(2));
    list->Clear();
    EXPECT_EQ(NamesIn(Find("content")), "0 1");

    // Holding the list keeps it alive past the view, so its handlers can still be inspected.
    // Frames run after Destroy before the check that the view has unsubscribed.
    const auto kept = view->GetComponent<BoundNumbers>()->Items();
    view->Destroy();
    RunFrames();
    EXPECT_FALSE(kept->CollectionChanged.HasHandlers());
}

TEST_F(ListsTest, AdaptersHoldOnlyVisibleCellsAndFollowTheList) {
    const auto list = Numbers(1000);
    // Each adapter gets a view 190 high with cells of 100, so two rows fit at least in part: two
    // cells in the column, four in the grid with two per group. Both share one list, and thus
    // every change to it must reach both.
    const auto show = [&](const std::string& adapter) -> VirtualList& {
        const std::string cell = "children: [{name: Cell, rect: {size: 100}, NumberCell: {}}]";
        const auto object = Build(Format("rect: {{size: 190}}\n{0}\n{1}", adapter, cell), canvas->GetTransform());
        object->GetComponent<IBindingAdapter>()->SetItems(list);
        RunFrames(2);
        return *object->GetComponent<VirtualList>();
    };
    VirtualList& column = show("ListViewBindingAdapter: {cell: Cell}");
    VirtualList& grid = show("GridViewBindingAdapter: {cell: Cell, cellsPerGroup: 2}");

    list->RemoveAt(0);
    list->Insert(1, std::make_shared<int>(-1));
    EXPECT_EQ(NamesIn(column.Content()), "1 -1");
    EXPECT_EQ(NamesIn(grid.Content()), "1 -1 2 3");
    // Removing 0 and inserting -1 at index 1 cancel out from index 2 onwards, so index 999 holds
    // 999 again and the last two cells read 998 999.
    column.ScrollTo(999);
    EXPECT_EQ(NamesIn(column.Content()), "998 999");
    list->Clear();
    EXPECT_EQ(NamesIn(column.Content()) + NamesIn(grid.Content()), "");
}

TEST_F(ListsTest, ACellWithAnAdapterShowsItsItemAsAList) {
    const Ref<GameObject> shelves = Show(R"(
rect: {size: 400}
ListViewBindingAdapter: {cell: Shelf}
children:
  - name: Shelf
    rect: {size: [400, 100]}
    ListViewBindingAdapter: {cell: Cell, horizontal: true}
    children: [{name: Cell, rect: {size: 100}, NumberCell: {}}]
)");
    ListViewBindingAdapter& outer = *shelves->GetComponent<ListViewBindingAdapter>();
    outer.SetItems(std::vector{Numbers(1), Numbers(3)});
    RunFrames(2);
    // Child 1 is the second shelf. Its inner adapter received Numbers(3) as its data, hence three
    // cells.
    EXPECT_EQ(NamesIn(outer.Content().GetChild(1).GetObject().GetComponent<ScrollRect>()->Content()), "0 1 2");

    // Now the shelf's item is a single number instead of a list, which the inner adapter reports
    // in the log.
    outer.SetItems(Numbers(1));
    EXPECT_TRUE(log.Saw("The DataContext must be a list object."));
}

TEST_F(ListsTest, TableGivesCellsOnlyToRowsInView) {
    TableView& table = ShowTable<TableView>("[100, 150]", "layoutType: vertical");
    // Three rows of 50 fill the height of 150, and the content is 1000 x 50 = 50,000 high although
    // only those three have cells.
    EXPECT_EQ(NamesIn(table.Content()), "0 1 2");
    EXPECT_EQ(table.Content().Size().y, 50'000);

    const Vec2 middle = table.Viewport().ScreenRect().Center();
    // A shift of about 90 puts rows 1 to 4 in view, with row 1 cut off at the top. Only rows 3 and
    // 4 are new, so fills goes from 3 to 5; rows that stay must not be filled again.
    Pull(middle, middle + Vec2(0, 90));
    EXPECT_EQ(NamesIn(table.Content()), "1 2 3 4");
    EXPECT_EQ(fills, 5);
    EXPECT_TRUE(table.ShouldItemFullySeenAtIndex(2));
    EXPECT_FALSE(table.ShouldItemFullySeenAtIndex(1));
    Release(middle);

    // An index past the end stops at the last row, 999. It rests on the bottom edge of the
    // viewport, which spans 1005 to 1155.
    table.ScrollTo(5000);
    EXPECT_THAT(RectOnScreen("999"), IsRect(490, 1005, 100, 50));
    rowCount = 3;
    table.UpdateDataIncrementally(true);
    table.ScrollTo(2);
    EXPECT_EQ(NamesIn(table.Content()), "0 1 2");
}

TEST_F(ListsTest, TableWrapsAndMergesDeferredRebuilds) {
    rowCount = 4;
    TableView& lines = ShowTable<TableView>("[350, 120]", "layoutType: HorizontalThenVertical");
    // A width of 350 takes three cells of 100, so item 3 starts the second line. Its rectangle is
    // measured from the content's top left with y upwards: the lower edge of the second line is at
    // -100.
    EXPECT_THAT(lines.GetItemLocalRect(3), IsRect(0, -100, 100, 50));
    EXPECT_EQ(lines.Content().Size(), Vec2(350, 100));
    TableView& columns = ShowTable<TableView>("[350, 120]", "layoutType: VerticalThenHorizontal");
    // A height of 120 takes two cells of 50, so item 3 is the second one in the second column,
    // which starts at x = 100.
    EXPECT_THAT(columns.GetItemLocalRect(3), IsRect(100, -100, 100, 50));
    // The last column is full, and the list scrolls no further than its last row.
    EXPECT_EQ(columns.Content().Size(), Vec2(200, 120));

    fills = 0;
    // Two deferred updates must end in one rebuild, giving 4 fills and not 8. The inactive table
    // adds nothing even though it was asked to update at once; its 4 fills come after it is active
    // again.
    lines.UpdateData(false);
    lines.UpdateData(false);
    columns.GetObject().SetActive(false);
    columns.UpdateData(true);
    RunFrames(2);
    EXPECT_EQ(fills, 4);
    columns.GetObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(fills, 8);
}

TEST_F(ListsTest, PagedTableSlidesUnderTheFingerWithoutAJump) {
    TableViewEx& table = ShowTable<TableViewEx>("[100, 150]", "pageSize: 10");
    Vec2 finger = table.Viewport().ScreenRect().Center();
    Pull(finger, finger + Vec2(0, 20));
    finger.y += 20;
    // This is the distance from the finger to the centre of row 0, taken from row 1, which lies 50
    // lower. Row n must then stay at finger.y + grip - 50 * n, whichever page is loaded.
    const float grip = CenterOf("1").y - finger.y + 50;
    const auto expectListFollows = [&](float step) {
        // The 45 steps of 20 travel 900, or 18 rows, which is more than one page of 10. The page
        // therefore has to be swapped during the drag, and a jump at any swap breaks the check at
        // that step.
        for (int i = 0; i < 45; ++i) {
            Move(finger += Vec2(0, step));
            const RectTransform& cell = *RectOf(table.Content().GetChild(0).GetObject());
            ASSERT_NEAR(cell.ScreenRect().Center().y, finger.y + grip - 50.f * *ParseInt(cell.Name()), 0.1f);
        }
    };
    expectListFollows(20);
    EXPECT_EQ(table.StartOffset(), 15);
    expectListFollows(-20);
    EXPECT_EQ(table.StartOffset(), 0);
    Release(finger);

    // The page of 10 starts five rows before the target, 500 - 5 = 495, and row 500 sits at the
    // top of the viewport.
    table.ScrollTo(500);
    EXPECT_EQ(table.StartOffset(), 495);
    EXPECT_THAT(RectOnScreen("500"), IsRect(490, 1105, 100, 50));
    // With 12 rows left, a page of 10 can start no later than row 2, so the old offset must be
    // pulled back.
    rowCount = 12;
    table.UpdateData(true);
    EXPECT_EQ(table.StartOffset(), 2);
}

TEST_F(ListsTest, PageSwitcherSnapsToTheClosestPage) {
    const Ref<GameObject> object = Show(R"(
rect: {size: [1080, 600]}
ScrollRect: {horizontal: true, vertical: false, onBeginDrag: StartDrag, onEndDrag: EndDrag}
UIPageSwitcher: {isEnableScrollCenter: true}
children:
  - name: Pages
    rect: {anchor: left, size: [1880, 600]}
    HorizontalLayoutGroup: {spacing: 40}
    children: [{name: A, rect: {size: 600}}, {name: B, rect: {size: 600}}, {name: C, rect: {size: 600}}]
)");
    UIPageSwitcher& pages = *object->GetComponent<UIPageSwitcher>();
    // An index below the range selects the first page. Centring a page of 600 in 1080 leaves (1080
    // - 600) / 2 = 240 on its left.
    pages.SetIndex(-1, false);
    EXPECT_EQ(Find("Pages").AnchoredPosition().x, 240);

    // Pages lie 640 apart, so B is centred when the content is at 240 - 640 = -400. A pull of 500
    // leaves it near -260, closer to B than to A, and the switcher completes the move after the
    // release. A, now off centre, is shrunk.
    Pull({900, 1080}, {400, 1080});
    Release({400, 1080});
    RunSeconds(1);
    EXPECT_EQ(pages.CurrentCenterChildItem()->name, "B");
    EXPECT_THAT(RectOnScreen("B"), IsRect(240, 780, 600, 600));
    EXPECT_EQ(Find("A").LocalScale(), Vec3(0.55f));

    // Switched off, it leaves the list to scroll freely, and has no pages to measure or choose.
    object->DestroyImmediate();
    UIPageSwitcher& free = *Show(R"(
rect: {size: [1080, 600]}
ScrollRect: {horizontal: true, vertical: false, onBeginDrag: StartDrag, onEndDrag: EndDrag}
UIPageSwitcher: {}
children: [{name: Still, rect: {anchor: left, size: [1880, 600]}}]
)")
                                ->GetComponent<UIPageSwitcher>();
    Pull({900, 1080}, {400, 1080});
    Release({400, 1080});
    free.SetIndex(0, true);
    RunSeconds(1);
    EXPECT_FALSE(free.CurrentCenterChildItem());
}

}  // namespace
}  // namespace hx
