/*
 * Awake works out, for each child of the scroll content, where the content must stand to centre
 * that child, and keeps the results in `_childrenPos`. SetIndex and the end of a drag both lead to
 * Center, which moves the content along the scroll axis, records the page, and then rescales the
 * children and sets the indicators. A drag clears the current page; its end picks the nearest one
 * and hands the index to the other switchers of the panel. Measuring happens once, in Awake, so it
 * has to come before a page can be chosen.
 */
#include "ui/framework/widgets/ui_page_switcher.h"

#include <algorithm>
#include <cmath>

#include "app/base/logging/log_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/framework/ui_panel.h"

namespace hx {
namespace {

void Complain(std::string_view message) {
    const ILog& log = LogManager::GetLogger<UIPageSwitcher>();
    if (log.IsErrorEnabled()) log.Error(message);
}

}  // namespace

REGISTER_COMPONENT(UIPageSwitcher);

void UIPageSwitcher::Describe(Fields& fields) {
    fields("Dir", Dir)("tgPageIndicators", tgPageIndicators)("toCenterTime", toCenterTime);
    fields("centerScale", centerScale)("unCenterScale", unCenterScale)("isEnableScrollCenter", isEnableScrollCenter);
    fields.Action("StartDrag", this, &UIPageSwitcher::StartDrag).Action("EndDrag", this, &UIPageSwitcher::EndDrag);
}

void UIPageSwitcher::Awake() {
    if (!isEnableScrollCenter) return;
    _scrollView = GetComponent<ScrollRect>();
    if (!_scrollView) return Complain("ScrollRect is null");
    _content = _scrollView->Content();
    // A restricted scroll view would pull the content back to its edges, and the first and last
    // pages could not reach the centre.
    _scrollView->movementType = MovementType::Unrestricted;
    const Ref<LayoutGroup> group = _content->GetObject().GetComponent<LayoutGroup>();
    if (!group) Complain("LayoutGroup component is null");
    MeasurePages(group);
}

void UIPageSwitcher::MeasurePages(const Ref<LayoutGroup>& group) {
    // The name is empty for a value outside the enum, such as a wrong number from the template.
    if (EnumName(Dir).empty()) return Complain("Unknown Dir Enum.");
    const bool isHorizontal = Dir == ScrollDir::Horizontal;
    const Ref<GridLayoutGroup> grid = group.As<GridLayoutGroup>();
    const bool isLine = isHorizontal ? !!group.As<HorizontalLayoutGroup>() : !!group.As<VerticalLayoutGroup>();
    if (!grid && !isLine) {
        return Complain(isHorizontal ? "Horizontal ScrollView is using VerticalLayoutGroup"
                                     : "Vertical ScrollView is using HorizontalLayoutGroup");
    }

    // A grid has a spacing for each axis, while a line layout has a single one.
    const float spacing = grid ? grid->Spacing()[Along()] : group.As<LinearLayoutGroup>()->Spacing();
    const float halfView = GetRectTransform().Size()[Along()] / 2;
    // With a view of 400, pages of 200 and a spacing of 20, the first page has a travel of 0 + 100
    // - 200 = -100 and the second 220 + 100 - 200 = 120.
    float pageStart = 0;
    for (int page = 0; page < _content->ChildCount(); ++page) {
        const float ownLength = isHorizontal ? GetChildItemWidth(page) : GetChildItemHeight(page);
        // A grid imposes its cell size on the children, so their own length does not count there.
        const float length = grid ? grid->CellSize()[Along()] : ownLength;
        const float travel = pageStart + length / 2 - halfView;
        // Later pages are reached by moving the content left, towards negative x, or up, towards
        // positive y. The example's pages are thus stored as 100 and -120 when horizontal, and as
        // -100 and 120 when vertical.
        _childrenPos.push_back(isHorizontal ? -travel : travel);
        pageStart += length + spacing;
    }
}

float UIPageSwitcher::GetChildItemWidth(int index) const {
    return RectOf(_content->GetChild(index).GetObject())->Size().x;
}

float UIPageSwitcher::GetChildItemHeight(int index) const {
    return RectOf(_content->GetChild(index).GetObject())->Size().y;
}

void UIPageSwitcher::Start() {
    if (!isEnableScrollCenter) return;
    SetIndex(0, false);
    DelayedSetVerticesDirty();
}

/// Links the switchers of the panel, once all of them have had their first frame.
Routine UIPageSwitcher::DelayedSetVerticesDirty() {
    co_await NextFrame();
    const Ref<UIPanel> panel = GetComponentInParent<UIPanel>();
    if (!panel) co_return;
    _pageSwitchers = panel->GetComponentsInChildren<UIPageSwitcher>();
    // Itself must go from the list: following its own drag would call SetIndex without a tween,
    // which kills the snap just begun and jumps to the page.
    std::erase(_pageSwitchers, this);
}

Ref<GameObject> UIPageSwitcher::CurrentCenterChildItem() const {
    // The index is checked against the present children, whose number may have changed since the
    // page was centred.
    if (!_content || _currentCenterChildIndex < 0 || _currentCenterChildIndex >= _content->ChildCount()) return nullptr;
    return _content->GetChild(_currentCenterChildIndex).GetObject();
}

void UIPageSwitcher::SetIndex(int index, bool useTween) {
    // The range check also covers a switcher that is disabled or failed to measure: its list is
    // empty, so Center is not reached with a null `_content`.
    if (index >= 0 && index < std::ssize(_childrenPos)) Center(index, _childrenPos[index], useTween);
}

void UIPageSwitcher::OnBeginDrag() {
    if (!_content) return;
    _isDragCurrent = true;
    // A snap still running would go on moving the content against the finger.
    tween::Kill(*_content);
    _currentCenterChildIndex = NO_PAGE;
}

void UIPageSwitcher::OnEndDrag() {
    if (!_content) return;
    // Drops the speed left from the drag, which would otherwise disturb the tween to the page.
    _scrollView->StopMovement();
    // Read before Center, which resets the flag.
    const bool wasDragged = _isDragCurrent;
    int closest = NO_PAGE;
    const float targetPos = FindClosestChildPos(_content->AnchoredPosition()[Along()], closest);
    Center(closest, targetPos, true);
    if (!wasDragged) return;
    for (const Ref<UIPageSwitcher>& other : _pageSwitchers) {
        // SetIndex does not notify anyone, so the followers cannot set off a round of calls
        // between switchers. One with fewer pages ignores an index it lacks.
        if (other) other->SetIndex(_currentCenterChildIndex, false);
    }
}

float UIPageSwitcher::FindClosestChildPos(float currentPos, int& curCenterChildIndex) const {
    curCenterChildIndex = NO_PAGE;
    if (_childrenPos.empty()) return 0;
    const auto distance = [currentPos](float page) { return std::abs(page - currentPos); };
    // For a position of -30 and pages at 100 and -120, the distances are 130 and 90, so the index
    // is 1 and the result -120.
    const auto closest = std::ranges::min_element(_childrenPos, {}, distance);
    curCenterChildIndex = static_cast<int>(closest - _childrenPos.begin());
    return *closest;
}

void UIPageSwitcher::Center(int index, float targetPos, bool useTween) {
    Vec2 position = _content->AnchoredPosition();
    position[Along()] = targetPos;
    // Needed for a jump as well, since an earlier tween would overwrite the new position on its
    // next step.
    tween::Kill(*_content);
    if (useTween) {
        tween::AnchoredMove(_content, position, toCenterTime);
    } else {
        _content->SetAnchoredPosition(position);
    }
    // Set before the two calls below, which read it to tell the centred page from the rest.
    _currentCenterChildIndex = index;
    _isDragCurrent = false;
    SetCellScale();
    SetPageIndicator();
}

void UIPageSwitcher::SetCellScale() const {
    for (int i = 0; i < _content->ChildCount(); ++i) {
        // The scale is tweened even when the content itself jumps.
        tween::Scale(_content->GetChild(i), i == _currentCenterChildIndex ? centerScale : unCenterScale, toCenterTime);
    }
}

void UIPageSwitcher::SetPageIndicator() const {
    // NO_PAGE matches no indicator and so switches them all off.
    for (int i = 0; i < std::ssize(tgPageIndicators); ++i) tgPageIndicators[i]->SetIsOn(i == _currentCenterChildIndex);
}

}  // namespace hx
