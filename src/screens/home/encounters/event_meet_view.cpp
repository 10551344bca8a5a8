/*
 * Stages one encounter: the hero walks in, the character speaks a line, and the character's own
 * screen opens by itself when the entrance timeline stops. `_data` decides which character stands
 * there and which screen opens, while `_currentShopType`, read from the day's event in
 * StageManager, decides the template, the place of the speech and the music. The opened screens
 * answer through callbacks: closing one brings up the leave button, and finishing a gift event
 * puts the encounter on the player's record. OnLeave then hands the outcome to `LeaveCallback` and
 * closes the panel.
 */
#include "screens/home/encounters/event_meet_view.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/behaviours/anti_safe_area.h"
#include "config/journey/event_type_template.h"
#include "config/journey/stage_event_template.h"
#include "config/language_template.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/scene/random.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/encounters/event_explore_view.h"
#include "screens/home/encounters/event_rest_view.h"
#include "screens/home/encounters/event_shop_view.h"
#include "screens/home/hero_skin.h"
#include "ui/framework/dialogs/dialog_view.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/button_ext.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<EventMeetView>();

// Both walks take this long, so the hero moves faster towards a character (500 / 1.16, about 431
// units a second) than towards the bonfire (300 / 1.16, about 259).
constexpr float WALK_SECONDS = 1.16f;
constexpr float WALK_TO_BONFIRE = 300;
constexpr float WALK_TO_CHARACTER = 500;

/// Empty when there is none to pick.
std::string PickLineKey(const std::vector<std::string>& keys) {
    return keys.empty() ? "" : At(keys, Random::Looks().Range(0, static_cast<int>(keys.size())));
}

}  // namespace

REGISTER_COMPONENT(EventMeetView);

void EventMeetView::Describe(Fields& fields) {
    fields("yang", _yang)("timelinePlayer", timelinePlayer)("btnLeave", btnLeave)("antiSafeArea", _antiSafeArea);
    fields("NpcRoot", NpcRoot)("DialogPosRoot", _DialogPosRoot)("NormalPos", _NormalPos)("RestPos", _RestPos);
}

void EventMeetView::TestButton() { LOG.Info("TestButton"); }

// The finished flag and the refresh count are copied because they change during the visit; `_data`
// stays as it was given. A `ConfigId` already on the record makes the encounter start as finished.
void EventMeetView::OnSetData() {
    _data = Data().As<EventMeetData>();
    if (!_data) throw Error("EventMeetView窗口设置参数失败");
    _currentEventFinished = Me::Instance().Player->SingleTriggerStageIds.value().contains(_data->ConfigId);
    _lastRefreshCount = _data->LastRefreshCount;
}

void EventMeetView::OnInitStart() {
    // Everything below reads `_data`, so it is fetched here if OnSetData has not run yet.
    if (!_data) OnSetData();
    if (timelinePlayer) timelinePlayer->stopped.Connect(*this, &EventMeetView::OnTimelineStopped);
    btnLeave->GetObject().SetActive(false);
    btnLeave->onClick.Connect(*this, &EventMeetView::OnLeave);
    WearWeaponSkin(*_yang);
    // Counting starts at 1, so the first child is filed under enum value 1, the second under 2.
    // Reordering the children would show the wrong character for a type.
    for (int type = 1; const Ref<Transform>& character : NpcRoot->Children()) {
        _npcDict[static_cast<ShopEventType>(type++)] = character;
        character->GetObject().SetActive(false);
    }
    _antiSafeArea->Init(_data->SafeArea);
    ResetYangPosition();
    _currentShopType = StageManager::Instance().RequireCurrentDayEvent().ShopEventType;
}

// Needs the map that OnInitStart fills, and a ButtonExt on the chosen character. The button stays
// off until OnTimelineStopped, so a tap during the entrance opens nothing.
void EventMeetView::OnInitDone() {
    GameObject& character = _npcDict[_data->TypeId]->GetObject();
    character.SetActive(true);
    btnRest = character.GetComponent<ButtonExt>();
    btnRest->onClick.Connect(*this, &EventMeetView::OnEventClick);
    btnRest->playClickAnim = false;
    btnRest->SetInteractable(false);
}

// Once the character's screen has been asked for, showing this panel again skips the walk and the
// greeting and just offers the way out.
void EventMeetView::OnShowDone() {
    _template = EventTypeTemplateManager::Instance().GetByShopType(_currentShopType);
    if (_isShow) {
        btnLeave->GetObject().SetActive(true);
    } else {
        PlayEntrance();
        CallOut();
    }
    PlayMusic();
}

RectTransform& EventMeetView::HeroStop() const {
    return _data->TypeId == ShopEventType::Bonfire ? *_RestPos : *_NormalPos;
}

// Only x differs from the stop, which is why PlayYangMove can tween x alone. With the stop at x =
// 200, the hero starts at -300 before a character and at -100 before the bonfire.
void EventMeetView::ResetYangPosition() {
    const float walk = _data->TypeId == ShopEventType::Bonfire ? WALK_TO_BONFIRE : WALK_TO_CHARACTER;
    _yang->GetTransform().SetPosition(HeroStop().Position() - Vec3{walk, 0, 0});
}

void EventMeetView::PlayYangMove() {
    _yang->Tracks().Play(0, "walk", true);
    // The callback captures its own reference to the hero, so it does not reach through this view
    // when the walk ends.
    tween::MoveX(_yang->GetTransform(), HeroStop().Position().x, WALK_SECONDS).OnComplete([hero = _yang] {
        hero->Tracks().Play(0, "idle", true);
    });
}

void EventMeetView::PlayEntrance() {
    if (!timelinePlayer) return;
    timelinePlayer->Restart();
    // The tween starts from wherever the hero stands, so the start position has to be restored
    // before the walk begins.
    ResetYangPosition();
    PlayYangMove();
}

// Without a template or a line there is no speech, and the anchor is not looked up. Otherwise type
// value 1 takes child 0, value 2 takes child 1, and so on.
void EventMeetView::CallOut() {
    const std::string key = _template ? PickLineKey(_template->ScenesChatss) : "";
    if (key.empty()) return;
    const Transform& anchor = _DialogPosRoot->GetChild(static_cast<int>(_currentShopType) - 1);
    UIManager::Instance().ShowOneDialogByKey(key, RectOf(anchor.GetObject()), false, true, false);
}

// Falls back to the day selection music when the type is None or has no template.
void EventMeetView::PlayMusic() const {
    const bool hasOwnMusic = _template && _currentShopType != ShopEventType::None;
    AudioPlayerManager::Instance().PlayBackGroundMusic(hasOwnMusic ? _template->BackgroundMusic
                                                                   : GameDefine::AUDIO_DAY_SELECT);
}

// Calls the click handler directly, so the screen opens although the button is still off. From
// here on, taps can open it again.
void EventMeetView::OnTimelineStopped() {
    OnEventClick();
    btnRest->SetInteractable(true);
}

// A finished encounter opens no screen; it brings up the leave button and a toast instead.
void EventMeetView::OnEventClick() {
    if (!_currentEventFinished) return OnPopupEventClick();
    btnLeave->GetObject().SetActive(true);
    UIManager::Instance().ShowToastLocalize("ui_toast_event_finished");
}

// The two callbacks are separate because a screen can be closed with nothing chosen: that shows
// the leave button but does not use up the encounter. Both test `self`, since the screen may
// outlive this panel.
template <class View>
Task<> EventMeetView::OpenGiftEvent(std::string speak) {
    const Ref<EventMeetView> self = this;
    GiftEventModel model{.Group = _data->SubTypeId, .Speak = std::move(speak)};
    model.CloseCallBack = [self] {
        if (self) self->OnGiftEventClose();
    };
    model.FinishCallBack = [self] {
        if (self) self->OnGiftEventClick();
    };
    co_await UIManager::Instance().CreateAndShowPanelAsync<View>(std::move(model));
}

// Passes in the latest count rather than the one in `_data`, so reopening the shop during the same
// visit does not take the fee back to an earlier step.
Task<> EventMeetView::OpenShop(std::string location, std::string speak) {
    const auto onClosed = [self = Ref<EventMeetView>(this)](int refreshCount) {
        if (self) self->OnShopEventClick(refreshCount);
    };
    EventShopView::ViewModel model{onClosed, _data->SubTypeId, _lastRefreshCount, std::move(speak)};
    co_await UIManager::Instance().CreateAndShowPanelAsync<EventShopView>(location, std::move(model), nullptr);
}

void EventMeetView::OnPopupEventClick() {
    if (!_opening.IsDone()) return;
    _isShow = true;
    const std::string key = _template ? PickLineKey(_template->PeopleChatss) : "";
    _opening = OpenEvent(key.empty() ? "" : LanguageTemplateManager::GetText(key));
}

// Not a coroutine itself: it picks the task that the caller stores in `_opening`, and returns an
// empty one when there is nothing to load. The three shops share one view class and differ by
// prefab.
Task<> EventMeetView::OpenEvent(std::string speak) {
    switch (_data->TypeId) {
        case ShopEventType::Shop: return OpenShop(EventShopView::LocationOf("EventMerchant"), speak);
        case ShopEventType::Witch: return OpenShop(std::string(EventShopView::LOCATION), speak);
        case ShopEventType::Recruit: return OpenShop(EventShopView::LocationOf("EventRecruit"), speak);
        case ShopEventType::Explorer: return OpenGiftEvent<EventExploreView>(speak);
        case ShopEventType::Bonfire:
            // EventRestView sets this flag once an option has been taken; closing the bonfire
            // without choosing leaves it unset, and the bonfire can be opened again.
            if (!StageManager::Instance().CurEventIsFinished) return OpenGiftEvent<EventRestView>(speak);
            btnLeave->GetObject().SetActive(true);
            UIManager::Instance().ShowToastLocalize("bonfireEvent_Finished");
            return {};
        default: return {};
    }
}

// Leaves `_currentEventFinished` alone: visiting a shop does not use it up.
void EventMeetView::OnShopEventClick(int refreshCount) {
    btnLeave->GetObject().SetActive(true);
    _lastRefreshCount = refreshCount;
}

void EventMeetView::OnGiftEventClose() { btnLeave->GetObject().SetActive(true); }

void EventMeetView::OnGiftEventClick() {
    _currentEventFinished = true;
    Me& me = Me::Instance();
    // `insert` reports true just for an id that was not yet there, so a repeated finish does not
    // save again.
    if (me.Player->SingleTriggerStageIds.value().insert(_data->ConfigId).second) me.Save(true);
}

void EventMeetView::OnLeave() {
    if (_data->LeaveCallback) _data->LeaveCallback(_currentEventFinished, _lastRefreshCount);
    Close();
}

}  // namespace hx
