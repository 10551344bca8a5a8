/*
 * Gives the base table a window of at most pageSize rows on a longer list, and slides it as
 * scrolling nears either end. startOffset is the list index of the window's first row; the wrapped
 * callbacks add it, so the owner sees list indices while the base counts from 0.
 */
#include "ui/framework/table/table_view_ex.h"

namespace hx {

REGISTER_COMPONENT(TableViewEx);

void TableViewEx::Describe(Fields& fields) {
    TableView::Describe(fields);
    fields("pageSize", pageSize);
}

void TableViewEx::Awake() {
    TableView::Awake();
    onValueChanged.Connect(*this, &TableViewEx::OnValueChanged);
}

void TableViewEx::SetUpdateFunc(UpdateFunc func) {
    if (!func) return TableView::SetUpdateFunc(nullptr);
    TableView::SetUpdateFunc([this, func](int row, const Cell& cell) { func(row + startOffset, cell); });
}

void TableViewEx::SetItemSizeFunc(ItemSizeFunc func) {
    if (!func) return TableView::SetItemSizeFunc(nullptr);
    TableView::SetItemSizeFunc([this, func](int row) { return func(row + startOffset); });
}

void TableViewEx::SetItemCountFunc(ItemCountFunc func) {
    realItemCountFunc = std::move(func);
    TableView::SetItemCountFunc([this] { return std::min(RealCount(), pageSize); });
}

void TableViewEx::CheckDataCountChange() {
    TableView::CheckDataCountChange();
    // The list may have shrunk, so the offset is adjusted before the rows are measured and filled
    // with it.
    startOffset = ClampOffset(startOffset);
}

void TableViewEx::OnDrag(const PointerEventData& event) {
    // A slide during a drag has moved the content, so the drag is restarted from the pointer's
    // previous position. Otherwise it would go on from where the content lay before the slide.
    if (std::exchange(reloadFlag, false)) {
        PointerEventData fresh = event;
        fresh.position = fresh.pressPosition = event.position - event.delta;
        OnEndDrag(fresh);
        OnBeginDrag(fresh);
    }
    TableView::OnDrag(event);
}

void TableViewEx::OnValueChanged(Vec2 position) {
    const Vec2 moved = position - std::exchange(lastPosition, position);
    const float towardsEnd = ScrollAxis() == VERTICAL ? -moved.y : moved.x;
    // With a pageSize of 20, the window moves on by 10 once row 18 is seen, and back by 10 once
    // row 1 is.
    if (towardsEnd > 0 && SeenRows().last + 1 >= pageSize - 1) Slide(pageSize / 2);
    if (towardsEnd < 0 && SeenRows().first - 1 <= 0) Slide(-(pageSize / 2));
}

/// Moves the content against the window, so that a row which both windows hold stays where it is on screen.
void TableViewEx::Slide(int rows) {
    const int oldOffset = std::exchange(startOffset, ClampOffset(startOffset + rows));
    if (startOffset == oldOffset) return;

    const int anchorRow = rows > 0 ? pageSize - 2 : 1;
    // Measured before the update, which replaces the rectangles. With a pageSize of 20, a slide
    // from offset 0 to 10 turns row 18 into row 8.
    const Vec2 anchor = GetItemLocalRect(anchorRow).Min() + Content().AnchoredPosition();
    const Vec2 velocity = Velocity();
    UpdateData(true);
    Vec2 position = Content().AnchoredPosition();
    position[ScrollAxis()] = (anchor - GetItemLocalRect(anchorRow + oldOffset - startOffset).Min())[ScrollAxis()];
    SetContentAnchoredPosition(position);
    SetVelocity(velocity);
    // Keeps the next OnValueChanged from taking this shift for scrolling.
    lastPosition = NormalizedPosition();
    reloadFlag = IsDragging();
}

void TableViewEx::InternalScrollTo(int index) {
    const int row = Clamp(index, 0, std::max(RealCount() - 1, 0));
    // Aims to put the row mid-window: for row 50 and a pageSize of 20 it asks for offset 40.
    startOffset = ClampOffset(row - pageSize / 2);
    UpdateData(true);
    TableView::InternalScrollTo(row - startOffset);
    lastPosition = NormalizedPosition();
}

}  // namespace hx
