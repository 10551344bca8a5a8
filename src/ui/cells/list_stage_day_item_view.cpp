/*
 * Shows one day of the journey and poses or plays its selection animations. Setting data copies it
 * into `_data`, from which the day tests, the callback and the pose are then read. `RefreshSelect`
 * jumps straight to a pose, while the enter and leave methods play the movement.
 */
#include "ui/cells/list_stage_day_item_view.h"

#include "app/language/language_tools.h"
#include "engine/animation/timeline.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/stage_manager.h"
#include "ui/framework/ui_animator.h"

namespace hx {

REGISTER_COMPONENT(ListStageDayItemView);

void ListStageDayItemView::Describe(Fields& fields) {
    fields("icon", _icon)("txtDayTitle", _txtDayTitle)("current", current);
    fields("prograssLeft", _prograssLeft)("progressRight", _progressRight)("progress", _progress);
    fields("enterAnimName", enterAnimName)("leaveAnimName", leaveAnimName);
}

bool ListStageDayItemView::IsLastDay() const { return _data.Day == StageManager::Instance().MaxDay; }

void ListStageDayItemView::OnSetData() {
    const auto data = Data().As<ItemStageData>();
    // Missing data is an error here, not an empty cell.
    if (!data) throw Error("ListStageDayItemView数据设置失败");
    _data = *data;
    _txtDayTitle->SetText(LanguageTools::GetText("ui_label_current_day", {ToText(_data.Day)}));
    // The path has no stretch before day 1 and none after the last day.
    _prograssLeft->SetActive(!IsFirstDay());
    _progressRight->SetActive(!IsLastDay());
}

void ListStageDayItemView::OnInitDone() {
    // If the animator has no timeline of that name, the callback is not connected to anything.
    if (const Ref<Timeline> leave = uiAnimator->TryGetDirector(leaveAnimName)) {
        // The first data's callback stays: on day 1, the cell that is left has been given new data without one.
        if (_data.LeaveCallBack) leave->stopped.Connect(*this, _data.LeaveCallBack);
    }
    PutPathUnderMarker();
}

/// Only renderers need it: widgets are drawn in the order of the template.
void ListStageDayItemView::PutPathUnderMarker() const {
    const Ref<Renderer> marker = current->GetComponent<Renderer>();
    if (!marker) return;
    // One below the marker: with the marker at 5, each path renderer gets 4.
    for (const Ref<Renderer>& path : _progress->GetComponents<Renderer>())
        path->sortingOrder = marker->sortingOrder - 1;
}

void ListStageDayItemView::RefreshSelect(int day) const {
    // With day 3 selected, day 2 takes the end of the leave animation, day 3 its start, which is
    // the selected look, and day 4 the start of the enter animation, not yet selected.
    if (_data.Day < day) return uiAnimator->SampleEnd(leaveAnimName);
    uiAnimator->SampleStart(_data.Day == day ? leaveAnimName : enterAnimName);
}

Task<> ListStageDayItemView::EnterSeleted() const {
    uiAnimator->Play(enterAnimName);
    return {};
}

Task<> ListStageDayItemView::LeaveSeleted() const {
    uiAnimator->Play(leaveAnimName);
    return {};
}

}  // namespace hx
