/*
 * Builds one page for each difficulty from level 1 to the highest unlocked, and keeps the chosen
 * one in step across the strip, the arrows, the details and `StageManager`. Pages are made during
 * initialisation, but placed only once the view is shown. Swipes, taps and the arrows then go
 * through `Step`, which limits the choice, applies it and scrolls to it. While the view can't be
 * shown the strip has no pages, and selecting needs at least one.
 */
#include "screens/home/select_difficulty_view.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout.h"
#include "player/stage_manager.h"
#include "screens/home/difficulty_detail_view.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

constexpr float SCROLL_SECONDS = 0.3f;
/// In pixels; a pointer that moves no further has tapped.
constexpr float SWIPE_DISTANCE = 5;

}  // namespace

REGISTER_COMPONENT(SelectDifficultyView);

void SelectDifficultyView::Describe(Fields& fields) {
    fields("btnLast", btnLast)("btnNext", btnNext)("scroll", scroll)("detailView", detailView);
    fields("content", content)("item", item);
}

Task<> SelectDifficultyView::DoInit() {
    const StageManager& journey = StageManager::Instance();
    _curDiff = static_cast<StageDifficulty>(journey.CurrentDiff);
    // The current difficulty always gets a page, even if the stored maximum lags behind: current 3
    // with maximum 2 gives three pages.
    _maxDiff = std::max(_curDiff, static_cast<StageDifficulty>(journey.MaxDiff));
    btnLast->onClick.Connect(*this, &SelectDifficultyView::OnClickLast);
    btnNext->onClick.Connect(*this, &SelectDifficultyView::OnClickNext);
    if (!CanShow()) co_return;
    for (int level = 1; level <= static_cast<int>(_maxDiff); ++level) AddIcon(static_cast<StageDifficulty>(level));
}

void SelectDifficultyView::AddIcon(StageDifficulty difficulty) {
    const Ref<GameObject> page = item->GetObject().Clone(content);
    page->SetActive(true);
    const Ref<UIIconBinder> icon = page->GetTransform().GetChild(0).GetObject().GetComponent<UIIconBinder>();
    icon->SetSpriteIndex(static_cast<int>(difficulty));
    // Comes after the sprite is chosen, since the native size is that sprite's.
    icon->SetNativeSize();
    _iconBinders.push_back(icon);
    // `_diff` follows the order of the pages, so an index in it is also a page's position.
    _diff.push_back(difficulty);
}

void SelectDifficultyView::OnInitDone() { detailView->Initialize(); }

void SelectDifficultyView::OnShowDone() {
    GetObject().SetActive(CanShow());
    if (!CanShow()) return;
    // The new pages must be laid out now, because a normalized position depends on the width of
    // the content.
    layout::RebuildImmediate(scroll->Content());
    SetTo(_curDiff);
    ScorllTo(_curDiff, 0);
}

void SelectDifficultyView::SetTo(StageDifficulty difficulty) {
    _curDiff = difficulty;
    StageManager::Instance().CurrentDiff = static_cast<int>(difficulty);
    btnLast->SetInteractable(difficulty != At(_diff, 0));
    // Stays active at the highest unlocked difficulty short of Hell, so that a tap there can
    // explain the lock with a toast.
    btnNext->SetInteractable(difficulty != StageDifficulty::Hell);
    detailView->Refresh(difficulty);
    detailView->Show();
}

// Turns a page into a position from 0 to 1: the second of three gives 1 / 2 = 0.5. A single page
// gives 0 instead of dividing by zero, and a difficulty without a page ends up at 1.
void SelectDifficultyView::ScorllTo(StageDifficulty difficulty, float duration) {
    const auto index = static_cast<float>(std::ranges::find(_diff, difficulty) - _diff.begin());
    const float lastIndex = static_cast<float>(_diff.size()) - 1;
    const Vec2 position{lastIndex > 0 ? std::min(index / lastIndex, 1.0f) : 0, 0};
    // An earlier scroll still running would pull against the new position.
    tween::Kill(*scroll);
    if (duration <= 0) return scroll->SetNormalizedPosition(position);
    tween::Scroll(scroll, position, duration);
}

void SelectDifficultyView::HideDetail() { detailView->NormalHide(); }

void SelectDifficultyView::QuickHideDetail() { detailView->QuickHide(); }

void SelectDifficultyView::OnClickLast() {
    if (_curDiff != At(_diff, 0)) Step(-1);
}

void SelectDifficultyView::OnClickNext() {
    if (_curDiff == _maxDiff) return UIManager::Instance().ShowToastLocalize("ui_text_difficulty_unlock");
    Step(1);
}

// Also receives the end of a drag. Pressing at x 300 and releasing at 200 gives -100, which steps
// forward.
void SelectDifficultyView::OnPointerClick(const PointerEventData& event) {
    const float travel = event.position.x - event.pressPosition.x;
    if (std::abs(travel) > SWIPE_DISTANCE) return Step(travel < 0 ? 1 : -1);

    if (detailView->IsIdle()) {
        detailView->NormalHide();
    } else {
        detailView->TryOpen(_curDiff);
    }
    Step(0);  // details that are hiding ignore its request to show
}

// Past either end the choice stays put, yet the strip still scrolls, which brings a dragged page
// back into place. A step of 0 does just that.
void SelectDifficultyView::Step(int steps) {
    const auto wanted = static_cast<StageDifficulty>(static_cast<int>(_curDiff) + steps);
    SetTo(std::clamp(wanted, At(_diff, 0), _maxDiff));
    ScorllTo(_curDiff, SCROLL_SECONDS);
}

}  // namespace hx
