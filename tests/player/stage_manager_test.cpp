/*
 * Checks journeys through stage 101: how the encounters of its four days are drawn, how days,
 * energy and difficulty move on, and what survives a restart. GenerateStageEvent draws a new
 * journey when given true and restores the recorded one when given false; SetDayEventComplete then
 * closes a day, and ChangeToNextDay or JumpToDay moves on. The fixture clears the tutorial's
 * journey first, so a test starts with none.
 */
#include "config/journey/shop_event_template.h"
#include "config/journey/stage_event_template.h"
#include "config/journey/stage_template.h"
#include "support/player_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

class StageManagerTest : public PlayerTest {
protected:
    StageManagerTest() { me().ClearAllBattleData(); }

    static std::vector<ShopEventType> Encounters() {
        std::vector<ShopEventType> encounters;
        for (const auto* day : journey().LastStageEvent) encounters.push_back(day->ShopEventType);
        return encounters;
    }

    // Wins or loses a whole journey by skipping to day 4, the last; clearing afterwards goes back
    // to day 1 but keeps the unlocked difficulty.
    static void PlayLastDay(StageDifficulty difficulty, bool isWin) {
        journey().CurrentDiff = static_cast<int>(difficulty);
        journey().GenerateStageEvent(101, true);
        journey().JumpToDay(4);
        journey().SetDayEventComplete(isWin);
        me().ClearAllBattleData();
    }
};

TEST_F(StageManagerTest, TheFixUpGivesAMissingShopOrRecruiterToADayBeforeTheLast) {
    using enum ShopEventType;
    std::set<std::vector<ShopEventType>> seen;
    int withBoth = 0;
    int withOne = 0;
    // Draws are random, so the claims are about 300 of them: more than 8 different sequences must
    // appear, and journeys with both encounters must outnumber those with one.
    for (int count = 0; count < 300; ++count) {
        journey().GenerateStageEvent(101, true);
        const std::vector<ShopEventType> encounters = Encounters();
        ASSERT_EQ(encounters.back(), None);
        const bool hasShop = std::ranges::count(encounters, Shop) > 0;
        const bool hasRecruit = std::ranges::count(encounters, Recruit) > 0;
        ASSERT_TRUE(hasShop || hasRecruit);
        (hasShop && hasRecruit ? withBoth : withOne) += 1;
        seen.insert(encounters);
    }
    EXPECT_GT(seen.size(), 8U);
    EXPECT_GT(withBoth, withOne);
    // The fix-up does not look at what a day held, so it can give the only shop's day to the missing recruiter.
    EXPECT_GT(withOne, 0);
}

TEST_F(StageManagerTest, ARestartRestoresDaysDifficultyAndWeather) {
    journey().CurrentDiff = static_cast<int>(StageDifficulty::Normal);
    journey().GenerateStageEvent(101, true);
    journey().SetDayEventComplete(false);
    journey().ChangeToNextDay();
    const std::vector<ShopEventType> encounters = Encounters();
    const WeatherType weather = player().weatherType;
    // With Sunny, a restart that fell back to it would go unnoticed.
    ASSERT_NE(weather, WeatherType::Sunny);

    Restart();
    // The first pass sees the state after the restart, the second after asking for the journey
    // without a new draw; both must show the same days.
    for (int attempt = 0; attempt < 2; ++attempt, journey().GenerateStageEvent(101, false)) {
        EXPECT_EQ(Encounters(), encounters);
        EXPECT_EQ(journey().GetCurrentDayEvent()->ID, 22);
        EXPECT_TRUE(journey().LastStageEvent[0]->StageComplete);
        EXPECT_EQ(journey().CurrentDiff, 1);
        EXPECT_EQ(player().weatherType, weather);
    }
    EXPECT_TRUE(player().HasCompletedStage(21, 1));
}

TEST_F(StageManagerTest, OnlyAWinAtTheHighestDifficultyUnlocksTheNext) {
    using enum StageDifficulty;
    // The rows build on each other in one record: the second win at Normal comes when Elite is
    // open already, so it unlocks nothing, and a win at Hell has nothing above it.
    const std::vector<std::tuple<StageDifficulty, bool, StageDifficulty>> journeys{
        {Simple, false, Simple}, {Simple, true, Normal}, {Normal, true, Elite}, {Normal, true, Elite},
        {Elite, true, Hard},     {Hard, true, Hell},     {Hell, true, Hell}};
    for (const auto& [played, isWin, unlocked] : journeys) {
        PlayLastDay(played, isWin);
        EXPECT_EQ(journey().MaxDiff, static_cast<int>(unlocked));
        EXPECT_EQ(journey().CurrentDay, 1);
    }
    PlayLastDay(Simple, false);
    EXPECT_EQ(me().GetCurStage()->CurrentDifficulty(), Normal);
}

TEST_F(StageManagerTest, DaysStayWithinTheJourneyAndCostEnergy) {
    EXPECT_FALSE(journey().GetCurrentDayEvent());
    EXPECT_FALSE(journey().TryCostEnergy());
    EXPECT_THAT([] { journey().GetCurDayEnergy(); }, ThrowsError("当前关卡没有该事件！"));

    journey().GenerateStageEvent(101, true);
    journey().JumpToDay(4);
    journey().ChangeToNextDay();
    EXPECT_EQ(journey().CurrentDay, 4);
    EXPECT_FALSE(journey().GetNextDayEvent());

    // Day 4 takes all 4 points; the check then refuses at 0.
    player().energy->SetValue(4);
    EXPECT_TRUE(journey().TryCostEnergy());
    EXPECT_EQ(player().energy->Value(), 0);
    EXPECT_FALSE(journey().CheckCurDayEnergy());
}

TEST_F(StageManagerTest, BadTablesAreReported) {
    const auto generate = [] { journey().GenerateStageEvent(101, true); };
    StageTemplateExt& stage = StageTemplateManager::Instance().Require(101);

    // The faults pile up and are not undone, so each new one must be met by an earlier check than
    // the last. Another order would report a fault already tested.
    for (auto& option : StageEventTemplateManager::Instance().Require(21).ShopEventDatas) option.PW = 0;
    EXPECT_THAT(generate, ThrowsError("have no weight"));
    stage.MaxDay = 5;
    EXPECT_THAT(generate, ThrowsError("has 4 days"));
    stage.EventGroupIds = {1};
    EXPECT_THAT(generate, ThrowsError("无法生成事件"));
    stage.EventGroupIds = {};
    EXPECT_THAT(generate, ThrowsError("no EventGroupIds"));

    journey().GenerateStageEvent(55, true);
    EXPECT_EQ(log.TakeErrors("StageID:55 does not exist!"), 1);
}

TEST_F(StageManagerTest, ShopMemoryTellsSimilarIdsApart) {
    // Sized in advance because offers keeps pointers into it; growing it could leave them
    // dangling.
    std::vector<ShopEventTemplateExt> rows(3);
    std::vector<ShopEventTemplateExt*> offers;
    // 5|12 begins 5|120, and group 5 begins 50, so matching by prefix would mark or remove the
    // wrong rows.
    for (const auto& [group, id] : {std::pair{5, 12}, {5, 120}, {50, 12}}) {
        offers.push_back(&rows[offers.size()]);
        offers.back()->GroupId = group;
        offers.back()->Id = id;
    }

    me().NewRandomShopEvent(5, offers);
    me().PurchaseRandomShopEvent(5, 12);
    EXPECT_THAT(player().shopEvents->Items(), ElementsAre("5|12|P1", "5|120|P0", "50|12|P0"));
    me().RemoveShopEventsRandomItem(5);
    EXPECT_THAT(player().shopEvents->Items(), ElementsAre("50|12|P0"));
}

}  // namespace
}  // namespace hx
