/*
 * Opens the popups of the home screen one by one, and some of the battle's, and checks what they
 * charge, pay and report. Most tests follow one pattern: set a resource, open a popup with
 * `RecordAnswers`, tap its button twice, and compare the resource and `answers`. The double tap is
 * there to show that an action takes effect once. Constants and journey days that a test shortens
 * are put back at its end.
 */
#include "app/base/assets/asset_manager.h"
#include "battle/hud/day_life_widget.h"
#include "battle/hud/popups/popup_volume_setting_view.h"
#include "config/collection/relics_template.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/selectable.h"
#include "player/player_prompts.h"
#include "screens/home/event_stage_view.h"
#include "screens/home/home_test.h"
#include "screens/home/popups/popup_energy_supply_view.h"
#include "screens/home/popups/popup_revive_view.h"
#include "screens/home/popups/popup_reward_view.h"
#include "screens/home/settings/popup_set_language_view.h"

namespace hx {
namespace {

using HomePopupsTest = HomeTest;

// The same relic `count` times over; the tests care about how many there are, not which.
std::vector<int> Relics(int count) {
    return std::vector(count, RelicsTemplateManager::Instance().Rows().front().RelicsId);
}

/// The notices of the lineup's last moves, such as a full lineup's, can still be showing over the day's treasure.
class RewardNoticeTest : public HomeTest, public testing::WithParamInterface<Int2> {
protected:
    // The window's size is fixed when the game starts, so it goes to the base class from the
    // test's parameter.
    RewardNoticeTest() : HomeTest({.size = GetParam()}) {}
};

TEST_P(RewardNoticeTest, ANoticeLeavesEveryRelicInSight) {
    Open<PopupRewardView>(PopupRewardView::ViewModel{nullptr, Relics(5), 0});
    game.Tap("btnClick");
    game.Reach("PopupRewardView/btnClose");
    // Shown while the popup is open, since the two must share the screen. The half second after it
    // lets the notice appear before its place is measured.
    PlayerPrompts::Toast("ui_toast_lineup_max_range", 2, 5);
    game.Wait(0.5f);

    const Rect notice = FindWidgets("TipToastView").at(0)->ScreenRect();
    for (int slot = 0; slot < 5; ++slot) {
        const Rect relic = FindWidgets(Format("Slot{0}/ListItemView", slot)).at(0)->ScreenRect();
        EXPECT_FALSE(relic.Overlaps(notice)) << "slot " << slot;
    }
}

// Names each case after its window, such as `540x1080`.
INSTANTIATE_TEST_SUITE_P(Shapes, RewardNoticeTest, testing::Values(Int2{540, 1080}, Int2{1200, 1600}, Int2{1080, 2400}),
                         [](const auto& shape) { return Format("{0}x{1}", shape.param.x, shape.param.y); });

// The host's answer "1" brings no refill and "0" brings one. With the count one short of the
// limit, the next advertisement pays and the one after it does not. That third attempt reports
// nothing, so `answers` holds just false and true. Once the last use lies a day back, another
// refill is granted, which makes two in all.
TEST_F(HomePopupsTest, RefillsNeedARewardAndStopAtTheDailyLimit) {
    const auto watch = [&] {
        Open<PopupEnergySupplyView>(RecordAnswers());
        DoubleTap("btnWatchAndRecovery");
    };
    SetEnergy(0);
    game.GetHost().adsAnswer = "1";
    watch();
    EXPECT_EQ(Energy(), 0);

    game.GetHost().adsAnswer = "0";
    Player().energyFreeRecoverTimes = Constants().PowerAdRecoverMaxTimes - 1;
    watch();
    watch();
    EXPECT_EQ(Energy(), Constants().PowerAdRecoverNum);
    EXPECT_EQ(answers, (std::vector{false, true}));

    // The refused attempt leaves its popup open, so it is closed before the next one opens.
    Play("tap PopupEnergySupplyView/Close\nwait-gone PopupEnergySupplyView");
    *Player().recoverEnergyLastUseSupplyTime -= std::chrono::days(1);
    watch();
    EXPECT_EQ(Energy(), 2 * Constants().PowerAdRecoverNum);
}

class DeveloperPopupsTest : public HomeTest {
protected:
    DeveloperPopupsTest() : HomeTest({.developer = true}) {}
};

TEST_F(DeveloperPopupsTest, ARefillComesAtOnceAndTheAdvertisementAfterItGivesNoMore) {
    SetEnergy(0);
    const int used = Player().energyFreeRecoverTimes;
    Open<PopupEnergySupplyView>(RecordAnswers());
    game.Tap("btnWatchAndRecovery");
    game.WaitUntil("the popup to close", [] { return !FindShownView("PopupEnergySupplyView"); });
    // Leaves time for the advertisement to end after the popup has closed. The checks below then
    // show that its result added no second refill, although it was played once.
    game.Wait(1);
    EXPECT_EQ(Energy(), Constants().PowerAdRecoverNum);
    EXPECT_EQ(Player().energyFreeRecoverTimes, used + 1);
    EXPECT_TRUE(answers.empty()) << "the opener hears of no advertisement";
    const auto& calls = game.GetHost().calls;
    // Counts the host's calls by their `method` member.
    EXPECT_EQ(std::ranges::count(calls, "playAds", &StandInHost::Call::method), 1);
}

TEST_F(HomePopupsTest, ReviveChargesOnceAndOnlyWhatThePlayerHas) {
    CardInfo& fallen = *(*Player().cards)[0];
    fallen.currentHp = 0;
    // Qualities start at 1 and the list of prices at 0, hence the subtraction.
    const int price = Constants().ReviveCeremonyCosts.at(fallen.quality - 1);
    // Pairs of fruit before and after. One short of the price leaves the fruit as it was. Twice
    // the price would pay for both taps, so exactly one price being left shows that a single
    // charge was made.
    for (const auto& [before, after] : {std::pair{price - 1, price - 1}, std::pair{2 * price, price}}) {
        SetFruit(before);
        Open<PopupReviveView>(RecordAnswers());
        // Read before the tap: the button already shows that the price is out of reach, yet it can
        // still be tapped and then reports false.
        const bool looksUnavailable =
            FindWidgets("btnUseFruit").at(0)->GetObject().GetComponent<Selectable>()->looksUnavailable;
        EXPECT_EQ(looksUnavailable, before < price) << before << " fruit";
        DoubleTap("btnUseFruit");
        EXPECT_EQ(Fruit(), after);
    }
    EXPECT_EQ(answers, (std::vector{false, true}));
}

// The coins are the second reward in the list. After the reward was taken, another tap on
// `btnGoSurvey` closes the popup, and the coins must still have grown by one reward.
TEST_F(HomePopupsTest, TheQuestionnairePaysOnce) {
    const int coins = Player().coin->Value();
    Play("tap buttonQuestionnaireSurvey\ntap btnGoSurvey\ntap btnGetReward");
    Play("tap PopupDropView/btnClose\ntap btnGoSurvey\nwait-gone PopupSurveyRewardView");
    EXPECT_EQ(Player().coin->Value(), coins + Constants().QuestionnaireRewardss.at(1).Num);
}

TEST_F(HomePopupsTest, AQuestionnaireWithOneRewardPaysThatAlone) {
    auto& rewards = Constants().QuestionnaireRewardss;
    const auto shipped = rewards;
    // Leaves just the first reward, which is energy. The coins of the second must then not be
    // paid.
    rewards.resize(1);
    const int coins = Player().coin->Value();
    const int energy = Energy();
    Play("tap buttonQuestionnaireSurvey\ntap btnGoSurvey\ntap btnGetReward");
    Play("tap PopupDropView/btnClose\nwait-gone PopupDropView\nwait 1");
    EXPECT_EQ(Energy(), energy + shipped.at(0).Num);
    EXPECT_EQ(Player().coin->Value(), coins);
    rewards = shipped;
}

TEST_F(HomePopupsTest, ABoxCanBeSkippedOnlyOnceItsSizeWasWatched) {
    int callbacks = 0;
    std::vector<std::string> filledSlots;
    // Opens a box, tries to skip its opening with a tap on the screen, and returns how long it
    // took until the close button could be reached. It also notes which of the five slots were
    // filled, as in "-xx--" for the two slots 1 and 2.
    const auto secondsToOpen = [&](int itemCount) {
        Open<PopupRewardView>(PopupRewardView::ViewModel{[&](int) { ++callbacks; }, Relics(itemCount), 77});
        game.Tap("btnClick");
        const int64_t start = game.FrameCount();
        game.Tap(Vec2{540, 1080});
        game.Reach("PopupRewardView/btnClose");
        // Sixty frames make a second, so the result does not depend on how fast the test runs.
        const auto seconds = static_cast<float>(game.FrameCount() - start) / 60;
        std::string slots;
        for (int slot = 0; slot < 5; ++slot)
            slots += FindWidgets(Format("Slot{0}/ListItemView", slot)).empty() ? '-' : 'x';
        filledSlots.push_back(slots);
        Play("wait 0.2\nexpect-text textCoin 77");
        DoubleTap("PopupRewardView/btnClose");
        return seconds;
    };
    // The order matters, since each call builds on what was watched before. The first box cannot
    // be skipped and takes over 2 seconds. A single relic then opens in under 1.5 seconds, while
    // seven were not watched yet and take over 9.
    EXPECT_GT(secondsToOpen(2), 2);
    EXPECT_LT(secondsToOpen(1), 1.5f);
    EXPECT_GT(secondsToOpen(7), 9) << "shown as five";
    // One callback for each of the three boxes, although each was closed with a double tap.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(filledSlots, (std::vector<std::string>{"-xx--", "--x--", "xxxxx"})) << "from the middle outwards";

    // A box without relics needs no tap on `btnClick`: its close button can be reached directly,
    // and the callback still comes once.
    Open<PopupRewardView>(PopupRewardView::ViewModel{[&](int) { ++callbacks; }, {}, 0});
    DoubleTap("PopupRewardView/btnClose");
    EXPECT_EQ(callbacks, 4);
}

TEST_F(HomePopupsTest, TheVolumePopupTellsWhetherAnySoundIsOn) {
    // The switches keep their state from one popup to the next. After music is off, effects are
    // still on, so the first answer is true; after both are off, it is false.
    for (const char* soundSwitch : {"btnMusic", "btnAudio"}) {
        Open<PopupVolumeSettingView>(RecordAnswers());
        game.Tap(soundSwitch);
        DoubleTap("PopupVolumeSettingView/Close");
    }
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(HomePopupsTest, TheLanguagePopupChangesOnlyToAPick) {
    Open<PopupSetLanguageView>(PopupSetLanguageView::ViewModel{});
    // Confirming without a pick must leave the language as it was.
    DoubleTap("btnConfirm");
    EXPECT_EQ(Me::Instance().Language, LanguageType::English);

    Open<PopupSetLanguageView>(PopupSetLanguageView::ViewModel{});
    Play("tap ChineseTraditional\ntap btnConfirm");
    // The test calls no restart here: the pick itself leads back to the login view.
    game.Reach("GameLogin/btnEnter");
    EXPECT_EQ(Me::Instance().Language, LanguageType::ChineseTraditional);
}

TEST_F(HomePopupsTest, TheDayMapPaysOnceAndWalksIntoTheBattle) {
    int walks = 0;
    EventStageView::EventStageData scene;
    scene.moveDuration = 3;
    scene.scenePeopleMove = [&] { ++walks; };
    // The energy expected after one payment, worked out before the map opens. Going to `btnHome`
    // and cancelling must cost nothing.
    const int energy = Energy() - StageManager::Instance().GetCurDayEnergy();
    Open<EventStageView>(scene);
    Play("tap btnHome\ntap cancelButton");
    // The second tap falls into the walk, which is set to last 3 seconds, and must neither start
    // another nor pay again.
    DoubleTap("btnCurrentDay");
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(Energy(), energy);
    Play("wait-gone EventStageView");
}

// One day leaves no distance to scroll between first and last. Comparing with 0 would also fail
// for a position that is not a number.
TEST_F(HomePopupsTest, ADayMapOfASingleDayStandsAtItsStart) {
    StageManager& journey = StageManager::Instance();
    const StageManager::Days shipped = journey.LastStageEvent;
    journey.LastStageEvent.resize(1);
    Open<EventStageView>(EventStageView::EventStageData{});
    game.Wait(0.5f);
    const Vec2 position =
        FindWidgets("EventStageView/scrollRect").at(0)->GetObject().GetComponent<ScrollRect>()->NormalizedPosition();
    EXPECT_EQ(position.x, 0);
    journey.LastStageEvent = shipped;
}

TEST_F(HomePopupsTest, TheDayStripEmptiesElevenSecondsBeforeTheEnd) {
    const auto widget = AssetManager::Instance().LoadTemplateSyncAsType<DayLifeWidget>(
        "Assets/Package/UI/Battle/DayLifeWidget.prefab", UIManager::Instance().UIRoot());
    // Sets the strip and counts its lit segments out of ten. The last 11 seconds do not count:
    // with 61 left of 111, 50 of 100 remain, which lights 5.
    const auto segmentsAt = [&](float remaining, float duration) {
        widget->SetDayProgress(remaining, duration);
        return std::ranges::count_if(widget->GetTransform().Find("Strip")->ChildObjects(), &GameObject::IsActiveSelf);
    };
    EXPECT_EQ(segmentsAt(111, 111), 10);
    EXPECT_EQ(segmentsAt(61, 111), 5);
    EXPECT_EQ(segmentsAt(11, 111), 0);
    // With a duration of 11 nothing is left to divide by once those seconds are taken off, so the
    // strip is either full or empty.
    EXPECT_EQ(segmentsAt(20, 11), 10);
    EXPECT_EQ(segmentsAt(11, 11), 0);
}

}  // namespace

}  // namespace hx
