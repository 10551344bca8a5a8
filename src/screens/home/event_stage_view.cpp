/*
 * Shows the strip of days and takes the player into the current one. DoInit makes a cell for each
 * day, OnInitDone measures them, and OnShowStart places the strip on yesterday and resets the
 * scene behind it. A signal of the show animation then runs LeaveDay, which scrolls on to today. A
 * click on the current day pays its energy, plays the walk and, for a battle day, loads the battle
 * scene. ReadCurrentDay must have run before _curData or _curDay is used.
 */
#include "screens/home/event_stage_view.h"

#include <algorithm>

#include "app/audio/audio_player_manager.h"
#include "app/base/game_define.h"
#include "app/gm_manager.h"
#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "app/scenes/scene_loader.h"
#include "config/journey/stage_event_template.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/popups/popup_energy_supply_view.h"
#include "ui/cells/list_stage_day_item_view.h"
#include "ui/framework/ui_animator.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"

namespace hx {
namespace {

constexpr float DAY_CHANGE_SECONDS = 2;
constexpr float RECENTER_SECONDS = 1;
/// How long before the end of the walk the shutters start to close.
constexpr float COVER_LEAD_SECONDS = 2;

void CallIfSet(const std::function<void()>& action) {
    if (action) action();
}

ListStageDayItemView::ItemStageData CellData(const StageEventTemplateExt& day, std::function<void()> onLeft = {}) {
    return {day.Days, static_cast<int>(day.ShopEventType), std::move(onLeft)};
}

}  // namespace

REGISTER_COMPONENT(EventStageView);

void EventStageView::Describe(Fields& fields) {
    fields("propertyResourceEnergyView", propertyResourceEnergyView)("txtCurCost", txtCurCost);
    fields("btnHome", btnHome)("btnCurrentDay", btnCurrentDay);
    fields("scrollRect", scrollRect)("content", content)("layoutGroup", layoutGroup)("leaveDay", leaveDay);
    fields("objDebugTool", objDebugTool)("dropDown", dropDown)("btnEnter", btnEnter);
}

void EventStageView::OnSetData() {
    // Data of another type is ignored and the default object stays, so _data is never null and its
    // empty calls are skipped by CallIfSet.
    if (auto data = Data().As<EventStageData>()) _data = std::move(data);
}

void EventStageView::OnInitStart() {
    btnHome->onClick.Connect(*this, &EventStageView::OnClickHome);
    btnCurrentDay->onClick.Connect(*this, &EventStageView::OnClickCurrentDay);
    propertyResourceEnergyView->Init();
    propertyResourceEnergyView->GetComponent<Button>()->onClick.Connect(*this,
                                                                        PopupEnergySupplyView::AddDeveloperEnergy);
    InitDebugTool();
}

Task<> EventStageView::DoInit() {
    co_await UIPanel::DoInit();
    // The cells keep this callback, so it tests whether the view still exists.
    const std::function<void()> onLeft = [self = Ref<EventStageView>(this)] {
        if (self) self->OnLeaveDayEnd();
    };
    // A copy, so that the loop is not upset if the manager's list changes during one of the waits.
    const StageManager::Days days = StageManager::Instance().LastStageEvent;
    for (const StageEventTemplateExt* day : days) {
        if (IsDestroyed()) co_return;
        // Each cell is awaited before the next is made, which keeps day 1 first, as GetView needs.
        _itemViews.push_back(co_await UIManager::Instance().CreateAndShowPanelAsync<ListStageDayItemView>(
            CellData(*day, onLeft), content));
    }
}

void EventStageView::OnInitDone() {
    // Without an animator or a show timeline nothing is connected here, and LeaveDay does not run.
    if (const Ref<Timeline> show = uiAnimator ? uiAnimator->TryGetDirector(showAnimName) : nullptr) {
        show->signalled.Connect(*this, [this](const std::string& signal) {
            if (signal == leaveDay) LeaveDay();
        });
    }
    _viewWidth = scrollRect->Viewport().Size().x;
    // The first cell stands for the width of all, so there must be at least one.
    _itemWidth = RectOf(GetView(1).GetObject())->Size().x;
    // The side paddings add up to the viewport less one cell, so the total is the viewport plus
    // the other cells. With a viewport of 1000 and ten cells of 200, each padding is 400 and the
    // content 2800 wide.
    _contentWidth = _viewWidth + _itemWidth * static_cast<float>(_itemViews.size() - 1);

    // Lets the first and the last cell stand in the middle.
    Padding padding = layoutGroup->GetPadding();
    padding.left = padding.right = std::trunc((_viewWidth - _itemWidth) / 2);
    layoutGroup->SetPadding(padding);
}

void EventStageView::OnShowStart() {
    // Applies the padding and the cells to the layout before SetDayEvent sets a scroll position
    // that depends on the content's width.
    layout::RebuildImmediate(scrollRect->Content());
    SetDayEvent();
    AudioPlayerManager::Instance().PlayBackGroundMusic(GameDefine::AUDIO_DAY_SELECT);
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::DaySelect);
}

void EventStageView::OnCleanUp() { propertyResourceEnergyView->CleanUp(); }

void EventStageView::InitDebugTool() {
    const GMManager& developer = GMManager::Instance();
    // Shown only when both hold, though the list below is filled as soon as the developer tools
    // are enabled.
    objDebugTool->SetActive(developer.IsEnable() && developer.IsViewOpen());
    if (!developer.IsEnable()) return;

    dropDown->ClearOptions();
    for (int day = 1; day <= std::ssize(StageManager::Instance().LastStageEvent); ++day) {
        dropDown->AddOption(Format("第{0}天", day));
        // Runs parallel to the options, so the dropdown's index 0 stands for day 1.
        _itemIdList.push_back(day);
    }
    btnEnter->onClick.Connect(*this, [this] {
        StageManager::Instance().JumpToDay(At(_itemIdList, dropDown->Value()));
        AfterSetDay();
    });
}

// Goes straight to the day, without the change from yesterday; _lastDay and the scene are left
// alone.
void EventStageView::AfterSetDay() {
    ReadCurrentDay();
    FocusDay(_curDay);
}

// Days count from 1 and cells from 0. Day 0, the yesterday of day 1, also gives the first cell.
ListStageDayItemView& EventStageView::GetView(int day) const { return *At(_itemViews, std::max(day - 1, 0)); }

// The scroll position is the share of the hidden width that lies to the left. With the viewport at
// 1000, cells of 200 and ten days, 1800 is hidden; day 4 has an offset of 600 and so a position of
// a third, day 10 has 1. With a single day nothing is hidden, and the position is 0 instead of a
// division by zero.
void EventStageView::ScrollTo(int day, float duration) {
    const float travel = _contentWidth - _viewWidth;
    const float offset = _itemWidth * static_cast<float>(std::max(day - 1, 0));
    const Vec2 position{travel > 0 ? std::min(offset / travel, 1.0f) : 0, 0};
    // An earlier scroll still running would otherwise pull against the new position.
    tween::Kill(*scrollRect);
    if (duration <= 0) return scrollRect->SetNormalizedPosition(position);
    tween::Scroll(scrollRect, position, duration);
}

void EventStageView::ReadCurrentDay() {
    _curData = &StageManager::Instance().RequireCurrentDayEvent();
    txtCurCost->SetText(Format("x {0}", _curData->Energy));
    _curDay = _curData->Days;
}

void EventStageView::FocusDay(int day) {
    for (const Ref<ListStageDayItemView>& cell : _itemViews) cell->RefreshSelect(day);
    ScrollTo(day, 0);
}

void EventStageView::SetDayEvent() {
    ReadCurrentDay();
    // On day 5 the strip opens at day 4 and LeaveDay later moves it to 5. On day 1 this is 0, and
    // the strip stays at the first cell.
    _lastDay = std::max(_curDay - 1, 0);
    FocusDay(_lastDay);
    GetView(_curDay).SetData(CellData(*_curData));
    CallIfSet(_data->resetPeoplePos);
    CallIfSet(_data->startScene);
}

void EventStageView::LeaveDay() {
    GetView(_lastDay).LeaveSeleted();
    ScrollTo(_curDay, DAY_CHANGE_SECONDS);
}

// Reached through the callback that DoInit gives to the cells.
void EventStageView::OnLeaveDayEnd() { GetView(_curDay).EnterSeleted(); }

void EventStageView::OnClickCurrentDay() {
    // Keeps a second click during the walk from paying the energy again.
    if (_isEntering) return;
    // Returns before _isEntering is set, so the player can click again after the popup.
    if (!StageManager::Instance().CheckEnergy(_curData->ID)) {
        UIManager::Instance().CreateAndShowPanelAsync<PopupEnergySupplyView>();
        return;
    }
    _isEntering = true;
    Me::Instance().AddResourceValue(PropertyResourceType::Energy, -_curData->Energy);
    PlayEnterAnim();
}

Task<> EventStageView::PlayEnterAnim() {
    // Ends any movement left from a drag, so that it does not work against the scroll to today.
    scrollRect->StopMovement();
    ScrollTo(_curDay, RECENTER_SECONDS);
    CallIfSet(_data->stopScene);
    CallIfSet(_data->scenePeopleMove);
    uiAnimator->Play(_enterDayAnimName);
    // A walk of 5 seconds waits 3 before the shutters close; one of 2 seconds or less does not
    // wait.
    co_await WaitRealtime(std::max(_data->moveDuration - COVER_LEAD_SECONDS, 0.0f));
    if (IsDestroyed()) co_return;
    co_await UIManager::Instance().ShowCutScene();
    co_await EnterNextDay();
}

Task<> EventStageView::EnterNextDay() {
    // Rests on the order of the enum: types after Boss load no battle. The shutters open again,
    // and clearing the flag makes both buttons respond once more.
    if (_curData->BattleEventType > BattleEventType::Boss) {
        _isEntering = false;
        return UIManager::Instance().CloseCutScene();
    }
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_FOREST_ECS);
    return Close();
}

void EventStageView::OnClickHome() {
    if (_isEntering) return;
    // Stays off while the question is open, so that a second click cannot ask again.
    btnHome->SetInteractable(false);
    const DialogNotification question{.Title = LanguageTools::GetText("ui_label_title_return_home"),
                                      .Message = LanguageTools::GetText("ui_text_confirm_return_home"),
                                      .Confirm = LanguageTools::GetText("ui_button_confirm"),
                                      .Cancel = LanguageTools::GetText("ui_button_cancel"),
                                      .CanCloseByOutSide = true};
    UIManager::Instance().ShowAlertDialog(question,
                                          [self = Ref<EventStageView>(this)](const DialogNotification& answer) {
                                              if (!self) return;
                                              self->btnHome->SetInteractable(true);
                                              if (answer.DialogResult == DialogNotification::BUTTON_POSITIVE)
                                                  self->GoHome();
                                          });
}

// Uses no member after Close, so it does not matter whether the panel still exists by then. The
// battle data is cleared once the loading screen is up and before the main scene is requested.
Task<> EventStageView::GoHome() {
    co_await Close();
    co_await UIManager::Instance().ShowLoading();
    Me::Instance().ClearAllBattleData();
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_MAIN);
}

}  // namespace hx
