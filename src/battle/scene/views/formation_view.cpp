/*
 * Runs the screen between two days, where the player arranges the lineup, visits the day's
 * encounter, revives partners and starts the next fight. InitView sets up the layout, buttons and
 * packs; OnShowDone then either offers the encounter or, if the current stage is not complete,
 * goes straight to the fight. The fight button leads through CanFight to FightPassDay, which pays
 * for the day, advances it and calls Fight. _dayEvent is set by InitNpc and gates the fight
 * button, while _isDayPaid keeps a day from being paid twice. Callbacks handed to popups hold a
 * Ref to the view and check it before use.
 */
#include "battle/scene/views/formation_view.h"

#include <algorithm>

#include "app/audio/audio_player_manager.h"
#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/events/battle_events.h"
#include "app/gm_manager.h"
#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "app/scenes/scene_loader.h"
#include "app/util/utils_screen.h"
#include "battle/base/battle_world.h"
#include "battle/data/battle_stage.h"
#include "battle/hud/battle_info_view.h"
#include "battle/hud/popups/suspend_view.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/views/formation_actor_info_view.h"
#include "config/collection/hero_level_template.h"
#include "config/journey/event_type_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/cards/items/backpack_view.h"
#include "screens/cards/partners/card_pack_view.h"
#include "screens/home/encounters/event_meet_view.h"
#include "screens/home/popups/popup_revive_view.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/day_life_behaviour.h"
#include "ui/framework/widgets/property_resource_view.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<FormationView>();

/// Takes the lineup out of the picture while the encounter is shown.
constexpr Vec3 ENCOUNTER_CAMERA_SHIFT{30, 0, 0};
constexpr float ENCOUNTER_BUTTON_FLIGHT = 0.41666f;
constexpr Vec2 LANDSCAPE_FIGHT_POSITION{-212, 124};

bool IsDead(const CardPtr& card) { return card->currentHp <= 0; }

// Needs a current stage camera with its rig, as neither is checked.
Transform& BattleCamera() { return BattleStageCamera::Current()->CameraRig()->camera->GetTransform(); }

void Ask(std::string_view titleKey, std::string_view messageKey, std::function<void()> onConfirm) {
    UIManager::Instance().ShowAlertDialog(
        {LanguageTools::GetText(titleKey), LanguageTools::GetText(messageKey),
         LanguageTools::GetText("ui_button_confirm"), LanguageTools::GetText("ui_button_cancel"), true},
        [onConfirm = std::move(onConfirm)](const DialogNotification& answer) {
            // Any other answer, such as cancelling, leaves things as they are.
            if (answer.DialogResult == DialogNotification::BUTTON_POSITIVE) onConfirm();
        });
}

void Discard(const Ref<UIElement>& pack) {
    // An absent pack is accepted, so callers need not know which packs the layout has.
    if (!pack) return;
    pack->SetVisibility(false);
    pack->GetObject().Destroy();
}

}  // namespace

REGISTER_COMPONENT(FormationView);

void FormationView::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("safeArea", safeArea)("pageContent", pageContent)("pageShop", pageShop);
    fields("btnFight", btnFight)("txtNextDayCost", txtNextDayCost)("binderFight", binderFight);
    fields("btnPause", btnPause)("btnRevive", btnRevive);
    fields("btnShop", btnShop)("iconBinderShop", iconBinderShop);
    fields("animShowEventBtn", animShowEventBtn)("btnShopPos", btnShopPos);
    fields("propertyResourceCurrencyView", propertyResourceCurrencyView);
    fields("txtLevel", txtLevel)("txtExp", txtExp)("imgExp", imgExp);
    fields("backpackView", backpackView)("cardPackView", cardPackView);
    fields("btnFightTest", btnFightTest)("objDebugTool", objDebugTool)("dropDown", dropDown)("btnEnter", btnEnter);
}

void FormationView::Awake() {
    // Both buttons start hidden. The check for dead cards brings back the first, and InitNpc the
    // second if the day has an encounter.
    btnRevive->GetObject().SetActive(false);
    btnShop->GetObject().SetActive(false);
    if (const Ref<DayLifeBehaviour> night = UIManager::Instance().GetDayLifeBehaviour()) {
        night->SetAlpha(DayLifeBehaviour::FadeInAlpha);
        night->SetGroundPercent(1);
    }
}

void FormationView::OnInitStart() { InitView(); }

Task<> FormationView::InitView() {
    // Sets the right edge's offset to two safe area widths, 2000 for a width of 1000. OnShop later
    // slides the content left by one width to bring the shop page in.
    pageContent->SetOffsetMax({2 * safeArea->Size().x, 0});
    InitDebugTool();
    LOG.InfoFormat("Screen Orientation-> Portrait:{0}, Landscape:{1}", Utils::IsPortrait(), Utils::IsLandscape());
    // Has to finish before InitPacks, which gives its data to whichever backpack is in place by
    // then.
    if (Utils::IsLandscape()) co_await UseLandscapeLayout();

    btnFight->onClick.Connect(*this, &FormationView::OnClickFight);
    btnPause->onClick.Connect(*this, &FormationView::OnSuspend);
    btnRevive->onClick.Connect(*this, &FormationView::OnRevive);
    btnShop->onClick.Connect(*this, &FormationView::OnShop);
    InitPacks();
    InitNextDay();
    propertyResourceCurrencyView->Init();
    InitPlayerInfo();
    BattleLineup::Current()->SetLinerBgVisible(true);
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::Formation);
}

Task<> FormationView::UseLandscapeLayout() {
    RectTransform& fightButton = *RectOf(btnFight->GetObject());
    // Anchored to the parent's bottom right corner, so the position that follows counts from
    // there: 212 to the left and 124 up.
    fightButton.SetAnchors({1, 0}, {1, 0});
    fightButton.SetAnchoredPosition(LANDSCAPE_FIGHT_POSITION);
    Discard(backpackView);
    backpackView = co_await UIManager::Instance().CreateAndShowPanelAsync<BackpackView>({}, GetTransform());
    backpackView->InitView();
}

void FormationView::InitPacks() {
    if (backpackView) {
        backpackView->SetData(
            BackpackView::ViewModel{.IsEnableItemDrag = true, .IsAlwaysOpenBag = Utils::IsPortrait()});
    }
    // The revive button has two sources. With a card pack, the pack's callback reports whether
    // somebody is dead; without one, this view checks the cards itself and listens for revive
    // notices.
    if (!cardPackView) {
        InitRevive();
        return;
    }
    const auto pack = std::make_shared<CardPackView::ViewModel>();
    pack->SceneType = CardPackView::ViewModel::SceneTypeEnum::Formation;
    pack->IsEnableItemDrag = true;
    pack->IsCalculateRevive = true;
    // Captures the button's reference and not the view, and checks it, since the pack may call
    // back when the button is gone.
    pack->OnCallback = [revive = btnRevive](bool hasDead) {
        if (revive) revive->GetObject().SetActive(hasDead);
    };
    cardPackView->SetData(pack);
    cardPackView->OnCardsSort();
}

void FormationView::InitNextDay() const {
    const StageEventTemplateExt* nextDay = StageManager::Instance().GetNextDayEvent();
    // Without a next day the cost and the icon keep what they showed before.
    if (!nextDay) return;
    txtNextDayCost->SetText(Format("x {0}", nextDay->Energy));
    // The enum's value serves as the sprite index, so the binder's sprites must follow the order
    // of that enum.
    binderFight->SetSpriteIndex(static_cast<int>(nextDay->BattleEventType));
    binderFight->SetNativeSize();
}

void FormationView::InitPlayerInfo() const {
    const double exp = Me::Instance().GetPlayerHero()->exp;
    const HeroLevelTemplate& level = *HeroLevelTemplateManager::Instance().GetConfigByExp(ToInt(exp));
    // Progress counts from the start of the current level: with bounds of 100 and 300, an
    // experience of 150 shows as 50/200 and fills a quarter of the bar. If the bounds are equal,
    // the bar is empty.
    const double gained = exp - level.LastLevelExp;
    const int needed = level.NextLevelExp - level.LastLevelExp;
    txtLevel->SetText(ToText(std::max(1, level.Level)));
    imgExp->SetFillAmount(needed > 0 ? static_cast<float>(gained / needed) : 0);
    txtExp->SetText(Format("{0}/{1}", gained, needed));
}

void FormationView::OnShowDone() {
    AudioPlayerManager::Instance().PlayBackGroundMusic(GameDefine::AUDIO_DAY_SELECT);
    // A completed stage leaves time for the encounter and the lineup. Otherwise the day's fight is
    // still to come, and it starts without being paid for here.
    if (StageManager::Instance().RequireCurrentDayEvent().StageComplete) {
        InitNpc();
    } else {
        Fight();
    }
}

void FormationView::OnCleanUp() {
    propertyResourceCurrencyView->CleanUp();
    CloseComponents();
    for (const auto& bar : GetComponentsInChildren<FormationActorInfoView>(true)) bar->Destroyed();
}

void FormationView::CloseComponents() {
    if (cardPackView) cardPackView->UnBindCardInfoChange();
    // The members are emptied as the packs are discarded, so a second call does nothing. That
    // matters because Fight calls this and the clean-up calls it again.
    Discard(std::exchange(backpackView, nullptr));
    Discard(std::exchange(cardPackView, nullptr));
}

void FormationView::HidePauseButton() { btnPause->GetObject().SetActive(false); }

void FormationView::OnBackpackHideItemDetails() {
    if (backpackView) backpackView->HideItemDetails(true);
}

void FormationView::OnClickFight() {
    // Taps do nothing until InitNpc has set the day's event, nor once the day has been paid.
    if (!_dayEvent || _isDayPaid) return;
    // The question may be answered after the view is gone, hence the check.
    const auto passDay = [self = Ref<FormationView>(this)] {
        if (self) self->FightPassDay();
    };
    if (CanFight(passDay)) FightPassDay();
}

// False means that a question was put to the player, and the callback carries on if it is
// confirmed. At most one question is asked: confirming the one about the encounter goes straight
// to the callback, without the check for unworn relics.
bool FormationView::CanFight(const std::function<void()>& callback) const {
    const ShopEventType encounter = _dayEvent->ShopEventType;
    if ((encounter == ShopEventType::Bonfire || encounter == ShopEventType::Explorer) && !_currentEventFinished) {
        Ask("ui_label_title_event", "ui_text_gift_no_receive", callback);
        return false;
    }
    const PlayerInfo& player = *Me::Instance().Player;
    // Nothing to remind of when the relic places are full or no relic is left unworn.
    if (player.IsFullRelics() || !player.HasRelicsNoEquipped()) return true;
    Ask("ui_label_title_remain", "ui_text_remain_no_equip", callback);
    return false;
}

Task<> FormationView::FightPassDay() {
    // Checked again because a confirmed dialog arrives here without passing OnClickFight. If the
    // energy cannot be paid, the flag stays clear and the player can try again.
    if (_isDayPaid || !StageManager::Instance().TryCostCurDayEnergy()) co_return;
    _isDayPaid = true;
    LockInput();
    co_await UIManager::Instance().ShowCutScene();
    // The day changes behind the cut scene and before Fight, so that the lineup starts its battle
    // with the new day as the current one.
    StageManager::Instance().ChangeToNextDay();
    // Not awaited, so lifting the cut scene does not wait for this view to close.
    Fight();
    co_await UIManager::Instance().CloseCutScene();
}

Task<> FormationView::Fight() {
    // Null when OnShowDone came straight here, as InitNpc has not run; there are then no encounter
    // items to reset.
    if (_dayEvent) Me::Instance().ResetShopEventsRandomItems(_dayEvent->ShopEventGroup);
    CloseComponents();
    BattleLineup::Current()->OnFight();
    co_await Close();
}

void FormationView::InitRevive() {
    // Sets the state once now, since the notice covers later changes only.
    RefreshReviveState();
    BattleStage::Current()->Subscribe<UINoticeEvent>(this, [this](UINoticeEvent notice) {
        if (notice.NoticeEventType == UINoticeEventType::OnReviveRefresh) RefreshReviveState();
    });
}

void FormationView::RefreshReviveState() const {
    btnRevive->GetObject().SetActive(std::ranges::any_of(Me::Instance().GetCards()->Items(), IsDead));
}

Task<> FormationView::OnRevive() {
    // Off while the popup is open, so that a second tap cannot open another. OnRevivePopupReturn
    // turns it on again, whether or not anybody was revived.
    btnRevive->SetEnabled(false);
    const std::function<void(bool)> onReturn = [self = Ref<FormationView>(this)](bool isRevive) {
        if (self) self->OnRevivePopupReturn(isRevive);
    };
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupReviveView>(onReturn);
    TutorialManager::Instance().TryFinishTutorial(TutorialStep::ClickRevive);
}

void FormationView::OnRevivePopupReturn(bool isRevive) {
    if (LOG.IsInfoEnabled()) LOG.InfoFormat("[Revive].FormationView::OnRevivePopupReturn: {0}", isRevive);
    btnRevive->SetEnabled(true);
    if (!isRevive) return;

    btnRevive->GetObject().SetActive(false);
    // The pack does the reviving if there is one. Otherwise the dead cards are revived here, over
    // a snapshot, so that changes to the collection do not disturb the loop.
    if (cardPackView) {
        cardPackView->OnRevive();
    } else {
        for (const CardPtr& card : Snapshot(*Me::Instance().GetCards())) {
            if (IsDead(card)) Me::Instance().ReviveCard(card);
        }
    }
    // Comes last, when the cards have been revived, so that the lineup can take in their new
    // state.
    BattleLineup::Current()->OnTeammatesRevive();
}

void FormationView::OnSuspend() {
    // Stays off until the popup returns a value of zero or more; a negative one closes this view
    // instead.
    btnPause->SetEnabled(false);
    UIManager::Instance().CreateAndShowPanelAsync<SuspendView>(
        SuspendView::ViewModel(BattleWorldLink::Linked(), [self = Ref<FormationView>(this)](int op) {
            if (self) self->OnSuspendCallback(op);
        }));
}

void FormationView::OnSuspendCallback(int op) {
    if (op < 0) {
        Close();
    } else {
        btnPause->SetEnabled(true);
    }
}

void FormationView::InitNpc() {
    _dayEvent = &StageManager::Instance().RequireCurrentDayEvent();
    // An encounter whose stage id the player has already recorded counts as finished, so it is not
    // offered again.
    _currentEventFinished = Me::Instance().Player->SingleTriggerStageIds->contains(_dayEvent->ID);
    if (!HasEncounter()) return;
    btnShop->GetObject().SetActive(true);
    // The sprites must be in the order of ShopEventType, whose value is the index.
    iconBinderShop->SetSpriteIndex(static_cast<int>(_dayEvent->ShopEventType));
    PlayShowEventBtnAnim();
}

bool FormationView::HasEncounter() const {
    return _dayEvent->ShopEventType != ShopEventType::None && !_currentEventFinished;
}

Routine FormationView::PlayShowEventBtnAnim() {
    animShowEventBtn->Play();
    co_await Wait(animShowEventBtn->Length());
    // In the page's own space, since the page slides away if the button is tapped on its way.
    tween::LocalMove(btnShop->GetTransform(), btnShopPos->LocalPosition(), ENCOUNTER_BUTTON_FLIGHT);
}

void FormationView::OnShop() {
    if (_dayEvent->ShopEventType == ShopEventType::None) throw Error("商店逻辑出错");
    // The flag stays set until OnLeaveMeetView, so further taps do not open a second encounter or
    // save the shifted camera position as the one to return to.
    if (std::exchange(_isInShopView, true)) return;
    // An encounter type without an entry keeps the current music.
    if (const auto* presentation = EventTypeTemplateManager::Instance().GetByShopType(_dayEvent->ShopEventType)) {
        AudioPlayerManager::Instance().PlayBackGroundMusic(presentation->BackgroundMusic);
    }
    // Saved before the shift, because OnLeaveMeetView restores exactly this value.
    _lastCamPos = BattleCamera().Position();
    BattleCamera().SetPosition(_lastCamPos + ENCOUNTER_CAMERA_SHIFT);
    pageContent->SetAnchoredPosition({-safeArea->Size().x, 0});
    BattleLineup::Current()->RefreshActorInfo();  // the bars leave the picture with their models

    const auto meeting = std::make_shared<EventMeetView::EventMeetData>();
    meeting->ConfigId = _dayEvent->ID;
    meeting->TypeId = _dayEvent->ShopEventType;
    meeting->SubTypeId = _dayEvent->ShopEventGroup;
    meeting->LeaveCallback = [self = Ref<FormationView>(this)](bool isFinish, int /*lastRefreshCount*/) {
        if (self) self->OnLeaveMeetView(isFinish);
    };
    meeting->SafeArea = safeArea;
    meeting->LastRefreshCount = Me::Instance().Player->shopRefreshCount;
    UIManager::Instance().CreateAndShowPanelSync<EventMeetView>(meeting, pageShop);
}

void FormationView::OnLeaveMeetView(bool isFinish) {
    _isInShopView = false;
    pageContent->SetAnchoredPosition({0, 0});
    AudioPlayerManager::Instance().PlayBackGroundMusic(GameDefine::AUDIO_DAY_SELECT);
    // The camera returns before the bars are refreshed below, since they are placed by projecting
    // the models through it.
    BattleCamera().SetPosition(_lastCamPos);
    // Must precede the next line, where HasEncounter reads it: the button stays if the player left
    // without finishing, and goes otherwise.
    _currentEventFinished = isFinish;
    btnShop->GetObject().SetActive(HasEncounter());
    BattleLineup::Current()->RefreshCamaraViewSize(0, false);
    BattleLineup::Current()->RefreshActorInfo();
    // Counted afresh, in case the encounter changed the life of a card.
    RefreshReviveState();
}

void FormationView::InitDebugTool() {
    GMManager& developerSwitch = GMManager::Instance();
    ShowDebugTools(developerSwitch.IsEnable() && developerSwitch.IsViewOpen());
    // With the switch off, the tools stay hidden and none of their handlers are connected.
    if (!developerSwitch.IsEnable()) return;

    developerSwitch.eventCenter.Subscribe<GMManager::GMEventSwitchViewOpen>(
        this, [this](GMManager::GMEventSwitchViewOpen event) { ShowDebugTools(event.IsViewOpen); });
    btnFightTest->onClick.Connect(*this, &FormationView::FightTest);
    btnEnter->onClick.Connect(*this, &FormationView::JumpToChosenDay);
    dropDown->ClearOptions();
    // The labels count from 1 but the dropdown's value from 0, which is why JumpToChosenDay adds
    // one: the first option has value 0 and leads to day 1.
    for (size_t day = 1; day <= StageManager::Instance().LastStageEvent.size(); ++day)
        dropDown->AddOption(Format("第{0}天", day));
}

void FormationView::ShowDebugTools(bool isViewOpen) const {
    btnFightTest->GetObject().SetActive(isViewOpen);
    objDebugTool->SetActive(isViewOpen);
}

Task<> FormationView::FightTest() {
    // Nothing of this view is used after the wait; the test fight starts through the current
    // lineup.
    co_await Close();
    BattleLineup::Current()->OnFightTest();
}

Task<> FormationView::JumpToChosenDay() {
    StageManager::Instance().JumpToDay(dropDown->Value() + 1);
    co_await UIManager::Instance().CloseAsync<FormationView>();
    co_await UIManager::Instance().CloseAsync<BattleInfoView>();
    if (_dayEvent) Me::Instance().ResetShopEventsRandomItems(_dayEvent->ShopEventGroup);
    // Done before the new scene is loaded, while the current lineup is still there to be reached.
    BattleLineup::Current()->ClearChangeEvent();
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_FOREST_ECS);
}

}  // namespace hx
