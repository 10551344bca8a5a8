/*
 * Checks the windows over the fight: the damage report's rows, leaving through the pause menu, and
 * the settlement at the end. The rows are computed from plain statistics without a fight, while
 * the other two tests tap through the real views until MallView is up.
 */
#include "battle/hud/hud_test.h"
#include "battle/hud/popups/report_rows.h"
#include "battle/hud/popups/settlement_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

using PopupsTest = HudTest;

TEST(ReportRowsTest, SummonsCountForTheFirstSummonerOfTheirChain) {
    BattleStatistics statistics;
    statistics.actors = {{1, {.instId = 1, .damageOutput = 50, .damageReceived = 9}},
                         {2, {.instId = 2, .damageOutput = 100}},
                         {3, {.instId = 3, .summonFromInstId = 2, .damageOutput = 30}},
                         {4, {.instId = 4, .summonFromInstId = 3, .damageOutput = 20}}};

    const auto rows = MakeReportRows(statistics, BattleReportView::SortType::DamageOutput);
    // Actor 4 was summoned by 3 and 3 by 2, so their damage goes to actor 2: 100 + 30 + 20 = 150.
    // That is 0.75 of the total of 200, and actor 1 with 50 has a third of the best row. Nobody
    // healed, and the share is then 0 rather than a division by zero.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].actor.damageOutput, 150);
    EXPECT_FLOAT_EQ(rows[0].damageOutputTotalPer, 0.75f);
    EXPECT_FLOAT_EQ(rows[1].damageOutputPer, 1.f / 3);
    EXPECT_EQ(rows[0].healOutputTotalPer, 0);
    EXPECT_EQ(MakeReportRows(statistics, BattleReportView::SortType::DamageReceived)[0].actor.instId, 1);
}

TEST_F(PopupsTest, AbandoningAsksAndThenGoesHomeWithoutTheJourney) {
    game.Tap("btnPause");
    game.Tap("btnReport");
    game.Tap("btnSortWithHealOutput");
    EXPECT_EQ(FindWidgets("ListReportItemView").size(), party::Living(World::Default()).size());
    game.Tap("BattleReportView/Close");

    game.Tap("btnHome");
    game.Tap("cancelButton");
    // Declining leaves the player in the pause menu with the fight still stopped.
    EXPECT_TRUE(TimeSystem::IsPause());
    game.Tap("btnHome");
    game.Tap("confirmButton");
    game.WaitForView("MallView");
    EXPECT_FALSE(me().Player->hasProgress);
    EXPECT_FALSE(TimeSystem::IsPause());
}

TEST_F(PopupsTest, TheSettlementCountsItsCoinsUpAndSurvivesADoubleTap) {
    const SettlementData data{
        .coin = 40, .currency = 15, .surviveDays = 6, .equipments = {me().Player->weapon->Value()}};
    UIManager::Instance().CreateAndShowPanelAsync<SettlementView>(data);
    // The fight's world is emptied before the view is up, so the view has to manage with the data
    // it was given.
    scene().CleanEcs();
    game.WaitForView("SettlementView");
    EXPECT_EQ(TextIn("Coins/Value"), "40");
    game.Wait(1.5f);
    // The currency is counted on top of the coins: 40 + 15.
    EXPECT_EQ(TextIn("Coins/Value"), "55");
    EXPECT_THAT(TextIn("textSurviveDays"), testing::HasSubstr("6"));
    EXPECT_EQ(FindWidgets("ItemEquipView").at(0)->LocalScale(), VEC_ONE);

    // Kept as a point, so the second tap needs no button to be found.
    const Vec2 home = game.Reach("btnBack2Home");
    game.Tap(home);
    game.Tap(home);
    game.WaitForView("MallView");
    game.WaitUntil(
        "the loading screen's end", [] { return !UIManager::Instance().HasPrograss(); }, 5);
}

}  // namespace
}  // namespace hx
