/*
 * Plays through the equipment and partner screens and checks that pieces and coins are neither
 * doubled nor lost. Each test sets the player's record directly, opens a screen, taps through it
 * and reads the same record again. Double taps on buttons that swap, sell or upgrade check that an
 * action takes effect once. Two tests restart the game at the end, so their last checks read what
 * was saved.
 */
#include "battle/base/attributes/battle_attribute_container.h"
#include "config/battle/role_template.h"
#include "config/collection/group_template.h"
#include "config/collection/item_template.h"
#include "player/me.h"
#include "screens/cards/equipment/equipment_view.h"
#include "screens/cards/groups/partner_view.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr int WAR_HAMMER = 1023000;
constexpr int MOON_BOW = 1055000;
constexpr int TUNIC = 2021000;

class WorkshopScreensTest : public GameTest {
protected:
    WorkshopScreensTest() {
        game.WaitForView("GameLogin");
        // Starts from a known state: no tutorial left to complete, and default pieces in both
        // slots.
        player().tutorialToCompleteIds->clear();
        player().weapon->SetValue(EquipmentInfo::GetDefault(EquipmentInfo::FILED_WEAPON));
        player().armor->SetValue(EquipmentInfo::GetDefault(EquipmentInfo::FILED_ARMOR));
    }

    // Looks the record up on each call, so checks made after a restart do not read an object kept
    // from before it.
    static PlayerInfo& player() { return *Me::Instance().Player; }
    static ObservableList<EquipmentPtr>& pack() { return *player().backpackWeapons->items; }
    static std::string Label(std::string_view widget) { return TextOf(*FindWidgets(widget).at(0)); }

    template <class Screen>
    void Open() {
        UIManager::Instance().CreateAndShowPanelAsync<Screen>();
        // Reaching the quit button makes sure that the screen is there before the test goes on.
        game.Reach("btnQuit");
    }

    /// Opens the details of a piece in the pack.
    void Inspect(const EquipmentPtr& piece) { game.Tap(Format("itemRoot/ItemEquipView[{0}]", pack().IndexOf(piece))); }

    void DoubleTap(std::string_view widget) {
        // The place is looked up once, so the second tap falls on the same point even when the
        // first has closed the popup.
        const Vec2 place = game.Reach(widget);
        game.Tap(place);
        game.Tap(place);
    }
};

TEST_F(WorkshopScreensTest, EquippingSwapsPiecesWithoutDuplicatingThem) {
    for (const int id : {WAR_HAMMER, MOON_BOW, TUNIC}) Me::Instance().AddEquip(id);
    // Pointers to the pieces are kept because their places in the pack change with every swap.
    const EquipmentPtr hammer = pack()[0];
    const EquipmentPtr bow = pack()[1];
    const int stockRole = Me::Instance().GetPlayerHero()->configId;
    Open<EquipmentView>();
    const std::string stockAttack = Label("HeroAttack");

    Inspect(hammer);
    DoubleTap("btnSetUp");
    EXPECT_EQ(player().weapon->Value(), hammer);
    // Three pieces less the hammer make 2. Putting on the bow swaps it for the hammer, so the
    // count stays 2, and taking the bow off makes 3.
    EXPECT_EQ(pack().Count(), 2) << "the stock weapon does not enter the pack";
    EXPECT_NE(Label("HeroAttack"), stockAttack);
    // The worn weapon also decides which role the hero has.
    EXPECT_NE(Me::Instance().GetPlayerHero()->configId, stockRole);

    Inspect(bow);
    DoubleTap("btnSetUp");
    EXPECT_EQ(pack().Count(), 2);
    EXPECT_FALSE(hammer->isEquiped);

    Play("tap weapon\n tap btnUnEquip");
    EXPECT_EQ(pack().Count(), 3);
    EXPECT_EQ(Label("HeroAttack"), stockAttack);
}

TEST_F(WorkshopScreensTest, ASalePaysOnceAlsoOnAReopenedScreen) {
    Me::Instance().AddEquip(TUNIC);
    const int coins = player().coin->Value();
    Open<EquipmentView>();
    // Opening the screen a second time would show handlers left over from the first, as a sale
    // that pays twice.
    Play("tap btnQuit\n wait-gone EquipmentView");
    Open<EquipmentView>();
    Inspect(pack()[0]);
    Play("tap btnSale\n tap cancelButton");
    EXPECT_EQ(FindWidgets("PopupEquipmentDetailView").size(), 1);
    EXPECT_EQ(pack().Count(), 1);

    // The tunic is put on first and then sold from the armor slot, so the sale must also bring the
    // default armor back.
    Play("tap btnSetUp\n tap armor\n tap btnSale");
    DoubleTap("confirmButton");
    Play("wait-gone PopupEquipmentDetailView\n restart\n wait-view GameLogin");
    EXPECT_EQ(player().coin->Value(), coins + ItemTemplateManager::Instance().Require(TUNIC).SalePrice);
    // The default piece in the slot is the one that cannot be interacted with.
    EXPECT_FALSE(player().armor->Value()->interactable);
    EXPECT_TRUE(pack().empty());
}

TEST_F(WorkshopScreensTest, TheLastUpgradeTakesItsExactPriceAndIsSaved) {
    const GroupPtr group = (*player().partnerGroups)[0];
    const int topLevel = GroupTemplateManager::Instance().Require(group->configId).MaxLv;
    // One level below the top, so a single upgrade reaches the end.
    group->level = topLevel - 1;
    const int price = group->UpgradPrice();
    // A card made just for the test, of a role in this group. Its attributes are worked out before
    // and after the upgrade, so any gain comes from the group's level.
    CardInfo partner;
    partner.configId = RoleTemplateManager::Instance().GetTemplateByGroupId(group->configId)->RoleId;
    const BattleAttributeContainer before = partner.RecalcAttribute();
    // One coin short must leave the level alone; the exact price then leaves 0 coins.
    player().coin->SetValue(price - 1);
    Open<PartnerView>();
    Play("tap Group1\n tap btnUpgrade");
    EXPECT_EQ(group->level, topLevel - 1);
    EXPECT_THAT(Label("pAttri1"), testing::Not(testing::HasSubstr("+")));

    player().coin->SetValue(price);
    DoubleTap("btnUpgrade");
    EXPECT_TRUE(FindWidgets("btnUpgrade").empty());
    EXPECT_EQ(group->UpgradPrice(), 0) << "no price beyond the top level";
    game.Tap("btnQuit");
    EXPECT_EQ(FindWidgets("maxLevel").size(), 1);

    Play("restart\n wait-view GameLogin");
    // The group is fetched anew, because the pointer taken above belongs to the record from before
    // the restart.
    EXPECT_EQ((*player().partnerGroups)[0]->level, topLevel);
    const BattleAttributeContainer after = partner.RecalcAttribute();
    EXPECT_GT(after.FinalMaxHP(), before.FinalMaxHP());
    EXPECT_GT(after.FinalAP(), before.FinalAP());
    EXPECT_EQ(player().coin->Value(), 0);
}

}  // namespace

}  // namespace hx
