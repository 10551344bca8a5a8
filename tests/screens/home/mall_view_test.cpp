/*
 * Checks the home screen: starting and resuming a journey, choosing a difficulty, and changing
 * settings. The tests tap their way through scripts and then compare the player's data. Where a
 * state is set by hand for the next login, `Save` comes before `Restart`, because the login works
 * from what was saved.
 */
#include "app/audio/audio_player_manager.h"
#include "config/journey/stage_template.h"
#include "screens/home/difficulty_detail_view.h"
#include "screens/home/home_test.h"
#include "screens/home/settings/popup_settings_view.h"
#include "ui/framework/dialogs/alert_dialog_view.h"

namespace hx {
namespace {

using MallViewTest = HomeTest;

TEST_F(MallViewTest, StartPaysTheFirstDayAndARestartOffersTheJourneyAgain) {
    const int energy = Energy();
    // Energy and cost are read before the tap. The double tap then has to charge the cost once,
    // not twice.
    const int cost = StageManager::Instance().GetCurDayEnergy();
    DoubleTap("MallView/btnEnter");
    EXPECT_EQ(Energy(), energy - cost);
    Play("wait-view MainCutSceneView\nwait-gone MainCutSceneView\nwait-gone CutSceneView\nwait-view BattleInfoView");

    Me::Instance().Save();
    Restart();
    EXPECT_TRUE(Player().hasProgress);
    // Cancelling the offer gives the journey up, so `hasProgress` turns false and the start button
    // can be reached again.
    Play("tap cancelButton\nwait-gone AlertDialogView");
    EXPECT_FALSE(Player().hasProgress);
    game.Reach("MallView/btnEnter");
}

TEST_F(MallViewTest, WithoutEnergyStartOffersASupplyButContinueEntersUnpaid) {
    SetEnergy(0);
    Play("tap MallView/btnEnter\nwait-view PopupEnergySupplyView");
    EXPECT_FALSE(Player().hasProgress);

    // Makes the player look as if a journey were under way, so that the login offers to continue
    // it. Energy is still 0, and entering must neither fail nor charge.
    Player().hasProgress = true;
    Me::Instance().Save();
    Restart();
    Play("tap confirmButton\nwait-view MainCutSceneView");
    EXPECT_EQ(Energy(), 0);
}

// Normal, Elite and Hard follow each other. The arrow leads to Elite, a swipe to the left to Hard,
// and another tap on the arrow stays there. The swipe to the right returns to Elite, whose affixes
// the journey must then carry.
TEST_F(MallViewTest, DifficultyFollowsArrowsAndSwipesAndSetsTheAffixes) {
    Me::Instance().GetCurStage()->SetUnlockDifficulty(StageDifficulty::Hard);
    Me::Instance().GetCurStage()->SetCurrentDifficulty(StageDifficulty::Normal);
    Me::Instance().Save();
    Restart();
    const auto chosen = [] { return static_cast<StageDifficulty>(StageManager::Instance().CurrentDiff); };
    const Vec2 strip = game.Reach("selectDifficulty");
    const Vec2 swipe{120, 0};

    game.Tap("btnNext");
    EXPECT_EQ(chosen(), StageDifficulty::Elite);
    game.Drag(strip, strip - swipe);
    game.Tap("btnNext");
    EXPECT_EQ(chosen(), StageDifficulty::Hard) << "the highest that is unlocked";
    game.Drag(strip, strip + swipe);
    Play("expect-text decTitle Elite\nwait 1\ntap selectDifficulty\nwait-gone DifficultyDetailView");

    game.Tap("MallView/btnEnter");
    EXPECT_EQ(Player().stageAffixIds->Items(),
              StageTemplateManager::Instance().Require(Player().currentStageId).Elites);
}

TEST_F(MallViewTest, SettingsSurviveARestartAndALanguageRebuildsTheScreen) {
    // The reference turns false when its view is destroyed, which tells a rebuilt screen from one
    // that stayed.
    const Ref<MallView> before = UIManager::Instance().TryGet<MallView>();
    Play("tap btnSetting\ntap btnAudio");
    EXPECT_FALSE(AudioPlayerManager::Instance().IsAudioOn());
    Play("tap English\nwait 2");
    EXPECT_TRUE(before) << "the language was English already";

    Play("tap btnSetting\ntap German\nwait-view LoadingView\nwait-gone LoadingView");
    EXPECT_FALSE(before);
    game.Reach("MallView/btnEnter");

    Restart();
    EXPECT_EQ(Me::Instance().Language, LanguageType::German);
    EXPECT_FALSE(AudioPlayerManager::Instance().IsAudioOn());
    // Only the sound effects were switched off, so music still being on shows that the two are
    // stored apart.
    EXPECT_TRUE(AudioPlayerManager::Instance().IsMusicOn());
}

// Two taps on the settings button queue a second popup, which outlives the home screen that opened it. A screen left
// behind would show again once the fight began and offer to continue the journey over it.
TEST_F(MallViewTest, TwoLanguageChangesInARowLeaveOneHomeScreen) {
    // The first popup serves the change to German and the second, still waiting, the change back
    // to English.
    for (int tap = 0; tap < 2; ++tap) UIManager::Instance().CreateAndShowPanelAsync<PopupSettingsView>();
    Play("tap German\nwait-view LoadingView\nwait-gone LoadingView");
    Play("tap English\nwait-view LoadingView\nwait-gone LoadingView");
    EXPECT_EQ(Me::Instance().Language, LanguageType::English);

    Play("tap MallView/btnEnter\nwait-view BattleInfoView\nwait 2");
    EXPECT_FALSE(UIManager::Instance().TryGet<MallView>());
    EXPECT_FALSE(UIManager::Instance().TryGet<AlertDialogView>());
}

}  // namespace

}  // namespace hx
