/*
 * Places single cells straight under the UI root and feeds them data by hand, without the screens
 * that normally own them. The tests check what a cell shows, what it calls back, and that it lets
 * go of data it was bound to before. The last test opens the whole backpack to reach its developer
 * panel.
 */
#include "app/base/assets/asset_manager.h"
#include "app/gm_manager.h"
#include "config/journey/shop_event_template.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/cards/items/backpack_view.h"
#include "screens/cards/items/item_goods_details_view.h"
#include "support/game_test.h"
#include "ui/cells/list_report_item_view.h"
#include "ui/cells/list_stage_day_item_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

class SharedCellsTest : public GameTest {
protected:
    // The login view must be up before a test places anything under the UI root.
    SharedCellsTest() { game.WaitForView("GameLogin"); }

    static Ref<UIElement> Place(std::string_view name, Vec2 position) {
        const Ref<UIElement> cell = AssetManager::Instance().LoadTemplateSyncAsType<UIElement>(
            Format("Assets/Package/UI/Items/{0}.prefab", name), UIManager::Instance().UIRoot());
        RectOf(cell->GetObject())->SetAnchoredPosition(position);
        return cell;
    }

    static bool Shows(std::string_view widget) { return !FindWidgets(widget).empty(); }
};

TEST_F(SharedCellsTest, AReboundGoodsCellFollowsOnlyItsNewOffer) {
    const auto rows = ShopEventTemplateManager::Instance().GetByGroup(101);
    int pressed = 0;
    const auto offer = [&pressed](const ShopEventTemplateExt& row) {
        return std::make_shared<ItemGoodsDetailsView::ViewModel>(
            [&pressed](const ViewData& id) { pressed = *id.As<int>(); }, row.Id, OfferViewModel::TYPE_ITEM, row.Item,
            0);
    };
    // The first and last rows of the group serve as the two offers, so the pressed id tells which
    // one the cell follows.
    const auto former = offer(*rows.front());
    const auto current = offer(*rows.back());
    const Ref<UIElement> cell = Place("Goods", {0, 0});
    cell->SetData(former);
    cell->SetData(current);
    // The cell has been bound to another offer since, so this change must not hide its purchase
    // button. The tap below would find nothing if it did.
    former->HavePurchased->SetValue(true);
    game.Tap("btnPurchase");
    EXPECT_EQ(pressed, current->ShopEventId);

    current->HavePurchased->SetValue(true);
    EXPECT_FALSE(Shows("btnPurchase"));
    EXPECT_TRUE(Shows("cgHavePurchased"));
}

TEST_F(SharedCellsTest, AReportRowCutsItsSharesOff) {
    Place("ReportRow", {0, 0})
        ->SetData(ListReportItemView::ViewModel{.actor = {.templateId = 104101, .damageOutput = 1234},
                                                .damageOutputTotalPer = 0.999f});
    // A share of 0.999 is 99.9 percent and must read 99%, since rounding would claim the whole.
    EXPECT_EQ(TextOf(*FindWidgets("Dealt").at(0)), "1234 99%");
}

TEST_F(SharedCellsTest, ADayCellCallsBackWhenItHasBeenLeft) {
    // With two days in all, day 1 has a neighbour on its right and none on its left, which the two
    // progress checks below rely on.
    StageManager::Instance().MaxDay = 2;
    bool hasLeft = false;
    const Ref<ListStageDayItemView> day = Place("ItemStageDayView", {0, 0}).As<ListStageDayItemView>();
    day->SetData(ListStageDayItemView::ItemStageData{.Day = 1, .LeaveCallBack = [&hasLeft] { hasLeft = true; }});
    day->Initialize();
    day->Show();
    day->RefreshSelect(1);
    EXPECT_FALSE(Shows("prograssLeft"));
    EXPECT_TRUE(Shows("progressRight"));
    EXPECT_FALSE(hasLeft);
    day->LeaveSeleted();
    // The callback comes at the end of an animation, so the flag is awaited for up to one second
    // instead of being read at once.
    game.WaitUntil(
        "the leave animation", [&hasLeft] { return hasLeft; }, 1);
}

TEST_F(SharedCellsTest, TheBackpacksDeveloperPanelFillsTheRecord) {
    GMManager::Instance().SetEnable(true);
    GMManager::Instance().SetIsViewOpen(true);
    UIManager::Instance().CreateAndShowPanelSync<BackpackView>(BackpackView::ViewModel{},
                                                               UIManager::Instance().UIRoot());
    Play("tap dropDown\n tap Options/Name[1]\n tap btnAddOne");
    const auto& relics = *Me::Instance().Player->backpackRemains->items;
    ASSERT_EQ(relics.Count(), 1);
    // Options count from 0, so Name[1] is the second relic, 10002.
    EXPECT_EQ(relics[0]->configId, 10002);

    // The panel has to vanish on the event itself, while the backpack stays open.
    GMManager::Instance().eventCenter.Publish(GMManager::GMEventSwitchViewOpen{false});
    EXPECT_FALSE(Shows("objDebugTool"));
}

}  // namespace

}  // namespace hx
