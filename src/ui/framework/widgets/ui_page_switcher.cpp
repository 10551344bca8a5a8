#include "ui/framework/widgets/ui_page_switcher.h"

#include <algorithm>
#include <cmath>

#include "app/logging/log_manager.h"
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
    fields.Action("StartDrag", this, &UIPageSwitcher::OnBeginDrag).Action("EndDrag", this, &UIPageSwitcher::OnEndDrag);
}

void UIPageSwitcher::Awake() {
    if (!isEnableScrollCenter) return;
    _scrollView = GetComponent<ScrollRect>();
    if (!_scrollView) return Complain("ScrollRect is null");
    _content = _scrollView->Content();
    _scrollView->movementType = MovementType::Unrestricted;
    const Ref<LayoutGroup> group = _content->GetObject().GetComponent<LayoutGroup>();
    if (!group) Complain("LayoutGroup component is null");
    MeasurePages(group);
}

void UIPageSwitcher::MeasurePages(const Ref<LayoutGroup>& group) {
    if (EnumName(Dir).empty()) return Complain("Unknown Dir Enum.");
    const bool isHorizontal = Dir == ScrollDir::Horizontal;
    const Ref<GridLayoutGroup> grid = group.As<GridLayoutGroup>();
    const bool isLine = isHorizontal ? !!group.As<HorizontalLayoutGroup>() : !!group.As<VerticalLayoutGroup>();
    if (!grid && !isLine) {
        return Complain(isHorizontal ? "Horizontal ScrollView is using VerticalLayoutGroup"
                                     : "Vertical ScrollView is using HorizontalLayoutGroup");
    }

    const float spacing = grid ? grid->Spacing()[Along()] : group.As<LinearLayoutGroup>()->Spacing();
    const float halfView = GetRectTransform().Size()[Along()] / 2;
    float pageStart = 0;
    for (const Ref<Transform>& page : _content->Children()) {
        const float length = (grid ? grid->CellSize() : RectOf(page->GetObject())->Size())[Along()];
        const float travel = pageStart + length / 2 - halfView;
        _childrenPos.push_back(isHorizontal ? -travel : travel);
        pageStart += length + spacing;
    }
}

void UIPageSwitcher::Start() {
    if (!isEnableScrollCenter) return;
    SetIndex(0, false);
    LinkSwitchers();
}

Routine UIPageSwitcher::LinkSwitchers() {
    co_await NextFrame();
    const Ref<UIPanel> panel = GetComponentInParent<UIPanel>();
    if (!panel) co_return;
    _pageSwitchers = panel->GetComponentsInChildren<UIPageSwitcher>();
    std::erase(_pageSwitchers, this);
}

Ref<GameObject> UIPageSwitcher::CurrentCenterChildItem() const {
    if (!_content || _currentCenterChildIndex < 0 || _currentCenterChildIndex >= _content->ChildCount()) return nullptr;
    return _content->GetChild(_currentCenterChildIndex).GetObject();
}

void UIPageSwitcher::SetIndex(int index, bool useTween) {
    if (index >= 0 && index < std::ssize(_childrenPos)) Center(index, useTween);
}

void UIPageSwitcher::OnBeginDrag() {
    if (!_content) return;
    _isDragCurrent = true;
    tween::Kill(*_content);
    _currentCenterChildIndex = NO_PAGE;
}

void UIPageSwitcher::OnEndDrag() {
    if (!_content) return;
    _scrollView->StopMovement();
    const bool wasDragged = _isDragCurrent;
    Center(FindClosestPage(_content->AnchoredPosition()[Along()]), true);
    if (!wasDragged) return;
    for (const Ref<UIPageSwitcher>& other : _pageSwitchers) {
        if (other) other->SetIndex(_currentCenterChildIndex, false);
    }
}

/// Of two that are equally close, the earlier.
int UIPageSwitcher::FindClosestPage(float position) const {
    if (_childrenPos.empty()) return NO_PAGE;
    const auto distance = [position](float page) { return std::abs(page - position); };
    return static_cast<int>(std::ranges::min_element(_childrenPos, {}, distance) - _childrenPos.begin());
}

void UIPageSwitcher::Center(int index, bool useTween) {
    Vec2 position = _content->AnchoredPosition();
    position[Along()] = index == NO_PAGE ? 0 : _childrenPos[index];
    tween::Kill(*_content);
    if (useTween) {
        tween::AnchoredMove(_content, position, toCenterTime);
    } else {
        _content->SetAnchoredPosition(position);
    }
    _currentCenterChildIndex = index;
    _isDragCurrent = false;
    SetCellScale();
    SetPageIndicator();
}

void UIPageSwitcher::SetCellScale() const {
    for (int i = 0; i < _content->ChildCount(); ++i) {
        tween::Scale(_content->GetChild(i), i == _currentCenterChildIndex ? centerScale : unCenterScale, toCenterTime);
    }
}

void UIPageSwitcher::SetPageIndicator() const {
    for (int i = 0; i < std::ssize(tgPageIndicators); ++i) tgPageIndicators[i]->SetIsOn(i == _currentCenterChildIndex);
}

}  // namespace hx
