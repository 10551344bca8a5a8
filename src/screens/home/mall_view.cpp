/*
 * Runs the home screen, from its button bindings and "new" markers to the start of a battle. When
 * it is shown, the saved-progress flag splits the path: with progress the player is asked to
 * continue or give up, and without it a new stage event is generated. Starting and continuing both
 * end in EnterGame, which fades the screen out and then runs OnFight. The canvas group stops taps
 * during the question and during the fade.
 */
#include "screens/home/mall_view.h"

#include <algorithm>

#include "app/base/game_define.h"
#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "app/scenes/scene_loader.h"
#include "app/util/time_utils.h"
#include "config/journey/stage_event_template.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "player/utils_resources.h"
#include "screens/cards/equipment/equipment_view.h"
#include "screens/cards/groups/partner_view.h"
#include "screens/home/difficulty_detail_view.h"
#include "screens/home/hero_skin.h"
#include "screens/home/main_cut_scene_view.h"
#include "screens/home/popups/popup_energy_supply_view.h"
#include "screens/home/popups/popup_survey_reward_view.h"
#include "screens/home/select_difficulty_view.h"
#include "screens/home/settings/popup_settings_view.h"
#include "ui/framework/dialogs/ui_dialogue.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"

namespace hx {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr int COUNTDOWN_TICKS = 5;
constexpr int STAGGER_LIMIT_MILLISECONDS = 500;
constexpr int DEVELOPER_COINS = 1000;
constexpr int PULSE_MILLISECONDS = 50;
constexpr int VIBRATION_MILLISECONDS = 500;

void Vibrate(int milliseconds) { Engine::Current().GetPlatform().Vibrate(milliseconds); }

void AddDeveloperCoins() {
    // Developer mode is checked at the tap rather than at binding, so switching it takes effect
    // without connecting the button again.
    if (GMManager::Instance().IsEnable()) Me::Instance().AddResourceValue(PropertyResourceType::Coin, DEVELOPER_COINS);
}

}  // namespace

REGISTER_COMPONENT(MallView);

void MallView::Describe(Fields& fields) {
    fields("propertyResourceCoinView", propertyResourceCoinView);
    fields("propertyResourceEnergyView", propertyResourceEnergyView);
    fields("txtEnergyRecoverCD", txtEnergyRecoverCD)("txtEnergy", txtEnergy);
    fields("btnEnter", _btnEnter)("btnCharacter", _btnCharacter)("btnFriend", _btnFriend);
    fields("btnSetting", _btnSetting)("btnBlocker", _btnBlocker);
    fields("yang", _yang)("skeletons", _skeletons)("canvasGroup", _canvasGroup);
    fields("euipmentNew", euipmentNew)("partnerNew", partnerNew)("selectDifficulty", selectDifficulty);
    fields("objDebugTool", objDebugTool)("btnUnlockAllDiff", btnUnlockAllDiff)("btnVibrate", btnVibrate);
    fields("buttonQuestionnaireSurvey", buttonQuestionnaireSurvey)("buttonDiscord", buttonDiscord);
}

void MallView::Test() { Vibrate(VIBRATION_MILLISECONDS); }

void MallView::OnInitStart() {
    BindButtons();
    // Redresses the hero when the weapon changes while this view exists; the first dressing is
    // done in OnShowStart.
    Me::Instance().Player->weapon->ValueChanged.Connect(*this, &MallView::BindHeroWeapon);
    propertyResourceCoinView->Init();
    propertyResourceEnergyView->Init();
    selectDifficulty->Initialize();
    txtEnergyRecoverCD->GetObject().SetActive(false);
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::Mall);
    // The partner marker depends on what the player can afford, so a change in coins has to
    // recompute it.
    Utils::RegisterPropertyChanged(PropertyResourceType::Coin, *this, [this] { CheckUpgradeNew(); });
    InitDebugTool();
}

void MallView::BindButtons() {
    _btnSetting->onClick.Connect(*this, &MallView::OnClickSetting);
    _btnCharacter->onClick.Connect(*this, [] { UIManager::Instance().CreateAndShowPanelAsync<EquipmentView>(); });
    _btnFriend->onClick.Connect(*this, [] { UIManager::Instance().CreateAndShowPanelAsync<PartnerView>(); });
    _btnEnter->onClick.Connect(*this, &MallView::OnClickEnterGame);
    _btnBlocker->onClick.Connect(*this, &MallView::OnClickBlocker);
    propertyResourceEnergyView->GetComponent<Button>()->onClick.Connect(*this, &MallView::OnClickEnergy);
    propertyResourceCoinView->GetComponent<Button>()->onClick.Connect(*this, AddDeveloperCoins);
    buttonQuestionnaireSurvey->onClick.Connect(
        *this, [] { UIManager::Instance().CreateAndShowPanelAsync<PopupSurveyRewardView>(); });
    buttonDiscord->onClick.Connect(*this, [] { SdkWrapper::Instance().OpenDiscord(); });
}

void MallView::OnShowStart() {
    BindHeroWeapon();
    if (Me::Instance().Player->hasProgress) AskToContinue();
    CheckEquipmentNew();
    CheckUpgradeNew();
    selectDifficulty->Show();
}

void MallView::OnShowDone() {
    // With progress saved, the stage event must stay as it is until the player has answered the
    // question from OnShowStart. Giving up generates a new one in ContinueCallBack.
    if (!Me::Instance().Player->hasProgress) RefreshStageEvent();
    ShowDayCost();
}

void MallView::OnHideStart() { selectDifficulty->QuickHideDetail(); }

void MallView::OnCleanUp() {
    // Pairs with the Init calls in OnInitStart; a resource view added there needs its clean-up
    // here.
    propertyResourceCoinView->CleanUp();
    propertyResourceEnergyView->CleanUp();
}

void MallView::InitDebugTool() {
    GMManager& developer = GMManager::Instance();
    developer.eventCenter.Subscribe<GMManager::GMEventSwitchViewOpen>(this,
                                                                      [this](auto event) { OnSwitchEnable(event); });
    objDebugTool->SetActive(developer.IsEnable());
    if (!developer.IsEnable()) return;
    btnUnlockAllDiff->onClick.Connect(*this, &MallView::UnlockAllDifficulties);
    btnVibrate->onClick.Connect(*this, [] { Vibrate(PULSE_MILLISECONDS); });
}

void MallView::OnSwitchEnable(GMManager::GMEventSwitchViewOpen event) { objDebugTool->SetActive(event.IsViewOpen); }

void MallView::UnlockAllDifficulties() {
    const StagePtr stage = Me::Instance().GetCurStage();
    // The unlock is written into the current stage, so without one there is nothing to change and
    // the player just gets a toast.
    if (!stage) return UIManager::Instance().ShowToast("现在没有关卡事件，先点击开始按钮");

    stage->SetUnlockDifficulty(StageDifficulty::Hell);
    // Hell becomes the highest unlocked difficulty while Normal is the selected one. The same pair
    // goes into StageManager below, so that the stage and the manager agree before the save.
    stage->SetCurrentDifficulty(StageDifficulty::Normal);
    StageManager::Instance().CurrentDiff = static_cast<int>(StageDifficulty::Normal);
    StageManager::Instance().MaxDiff = static_cast<int>(StageDifficulty::Hell);
    Me::Instance().Save();
    UIManager::Instance().ShowToast("解锁成功，可重运行刷新");
}

Task<> MallView::ChangeAnimTik() {
    for (const Ref<SkeletonGraphic>& figure : _skeletons) {
        figure->frozen = true;
        // The figures take turns: the next one is frozen after the previous one has been released.
        // A draw of 250 holds a figure for a quarter of a second, in real time.
        co_await WaitRealtime(static_cast<float>(Random::Looks().Range(1, STAGGER_LIMIT_MILLISECONDS)) *
                              TimeUtils::MS2S);
        // The view can be destroyed during the wait, and then the list of figures must not be
        // touched again.
        if (IsDestroyed()) co_return;
        figure->frozen = false;
    }
}

void MallView::BindHeroWeapon() { WearWeaponSkin(*_yang); }

void MallView::CheckEquipmentNew() {
    // An empty backpack gives false, which hides the marker.
    euipmentNew->SetActive(std::ranges::any_of(Me::Instance().Player->backpackWeapons->items->Items(),
                                               [](const EquipmentPtr& piece) { return piece->isNew; }));
}

void MallView::CheckUpgradeNew() {
    const PlayerInfo& player = *Me::Instance().Player;
    // One group is enough to show the marker, but it must meet both conditions: below its top
    // level, and upgradable with the coins held now.
    partnerNew->SetActive(std::ranges::any_of(player.partnerGroups->Items(), [&](const GroupPtr& group) {
        return !group->IsMaxLevel() && group->CanUpgrad(player.coin->Value());
    }));
}

void MallView::ShowDayCost() { txtEnergy->SetText(Format("x {0}", StageManager::Instance().GetCurDayEnergy())); }

void MallView::ShowEnergyCD() {
    // A countdown may still be running from an earlier tap. Left alive, it would hide the text in
    // the middle of the new one.
    currentCDAction.Kill();
    txtEnergyRecoverCD->GetObject().SetActive(true);
    currentCDAction = Sequence(*this);
    // Each tick writes the text and then waits a second, so with five ticks it is written at 0, 1,
    // 2, 3 and 4 seconds and hidden at 5. The time is computed anew at each tick, and comes out
    // blank when energy is full.
    for (int tick = 0; tick < COUNTDOWN_TICKS; ++tick) {
        currentCDAction.AppendCallback(
            [this] { txtEnergyRecoverCD->SetText(PopupEnergySupplyView::RecoveryCountdown()); });
        currentCDAction.AppendInterval(1);
    }
    currentCDAction.OnComplete([this] { txtEnergyRecoverCD->GetObject().SetActive(false); });
}

Task<> MallView::OnClickSetting() {
    // The settings name every language in its own script.
    LanguageTools::Instance().CurrentFont()->ReadAhead();
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupSettingsView>();
    // The view may have gone while the popup was being opened, so its members are used only after
    // this check.
    if (!IsDestroyed()) selectDifficulty->QuickHideDetail();
}

Task<> MallView::OnClickEnergy() {
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupEnergySupplyView>();
    if (!IsDestroyed()) ShowEnergyCD();
}

void MallView::OnClickBlocker() {
    selectDifficulty->HideDetail();
    uiDialogue->PlayNext();
}

void MallView::RefreshStageEvent() {
    StageManager& journey = StageManager::Instance();
    journey.GenerateStageEvent(journey.CurrentStageID, true);
    Me::Instance().GenerateNewRandomSeed();
}

void MallView::OnClickEnterGame() {
    if (!Me::Instance().Player->hasProgress) SdkWrapper::Instance().ReportJourneyStart();
    // A failed payment ends the tap here, before the stage event is replaced or the screen starts
    // to fade.
    if (!StageManager::Instance().TryCostCurDayEnergy()) return;
    // Generates the event again, with a new random seed, even if OnShowDone has already done so
    // for this screen.
    RefreshStageEvent();
    EnterGame();
}

void MallView::AskToContinue() {
    // The question takes a moment to load, in which a tap on Start would replace the saved journey.
    _canvasGroup->SetBlocksRaycasts(false);
    const DialogNotification question{.Title = LanguageTools::GetText("ui_title_dialog"),
                                      .Message = LanguageTools::GetText("ui_toast_continue_last_game"),
                                      .Confirm = LanguageTools::GetText("ui_button_main_continue"),
                                      .Cancel = LanguageTools::GetText("ui_button_giveup")};
    // The answer can arrive after this view is gone, so the callback carries a reference that it
    // tests before use, rather than a bare `this`.
    UIManager::Instance().ShowAlertDialog(question, [self = Ref<MallView>(this)](const DialogNotification& answer) {
        if (self) self->ContinueCallBack(answer.DialogResult == DialogNotification::BUTTON_POSITIVE);
    });
}

void MallView::ContinueCallBack(bool isContinue) {
    if (!isContinue) {
        // Giving up keeps the player on this screen, so the taps blocked by AskToContinue must be
        // let through again. Continuing leaves them blocked, since EnterGame blocks them anyway.
        _canvasGroup->SetBlocksRaycasts(true);
        Me::Instance().ClearAllBattleData();
        RefreshStageEvent();
        ShowDayCost();
        return;
    }
    StageManager& journey = StageManager::Instance();
    // Energy is due only while the current day's stage is incomplete. The progress flag is tested
    // first, so the day's event is not requested when there is no progress.
    const bool isDayOwed = Me::Instance().Player->hasProgress && !journey.RequireCurrentDayEvent().StageComplete;
    // When the check fails nothing is charged, and the journey goes on all the same.
    if (isDayOwed && journey.CheckCurDayEnergy()) journey.TryCostCurDayEnergy();
    EnterGame();
}

void MallView::EnterGame() {
    selectDifficulty->QuickHideDetail();
    // Taps stay blocked from the start of the fade, so a second press on Start cannot charge
    // energy or begin another fade.
    _canvasGroup->SetBlocksRaycasts(false);
    tween::Fade(_canvasGroup, 0, FADE_SECONDS).OnComplete([this] { OnFight(); });
}

Task<> MallView::OnFight() {
    // Set before the battle loads; a home screen shown while the flag holds asks whether to
    // continue instead of generating a new stage event.
    Me::Instance().Player->hasProgress = true;
    // The cut scene has to be up before loading starts, because it is what covers the change of
    // scene. This view has already faded to nothing and closes last.
    co_await UIManager::Instance().CreateAndShowPanelAsync<MainCutSceneView>();
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_FOREST_ECS);
    co_await Close();
}

}  // namespace hx
