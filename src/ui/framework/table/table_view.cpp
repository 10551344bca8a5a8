/*
 * Keeps a rectangle for every row, but a cell only for rows that overlap the view, taken from the
 * pool or from the owner. A rebuild reads the count, returns surplus cells, lays out the missing
 * rectangles, sizes the content and fills the visible rows. Scrolling afterwards moves just the
 * two ends of the seen range. Between a request and its rebuild, scrolling leaves the cells alone.
 * After a rebuild _cells and _rects have equal length, which the code that checks one and indexes
 * the other relies on.
 */
#include "ui/framework/table/table_view.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace hx {
namespace {

constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 BOTTOM_LEFT{0, 0};

}  // namespace

REGISTER_COMPONENT(TableView);

void TableView::Describe(Fields& fields) {
    ScrollRect::Describe(fields);
    fields("defaultItemSize", defaultItemSize)("itemTemplate", itemTemplate);
    fields("layoutType", layoutType)("poolSize", poolSize);
}

void TableView::SetItemGetAndRecycleFunc(std::function<Cell(int)> getFunc, std::function<void(Cell)> recycleFunc) {
    // One function without the other counts as none, or cells could come from the owner and go
    // back to the pool, or the reverse.
    const bool hasBoth = getFunc && recycleFunc;
    itemGetFunc = hasBoth ? std::move(getFunc) : nullptr;
    itemRecycleFunc = hasBoth ? std::move(recycleFunc) : nullptr;
}

void TableView::ResetAllDelegates() {
    SetUpdateFunc(nullptr);
    SetItemSizeFunc(nullptr);
    SetItemCountFunc(nullptr);
    SetItemGetAndRecycleFunc(nullptr, nullptr);
}

void TableView::UpdateDataAtIndex(int index) {
    if (updateFunc && HasRow(index)) updateFunc(index, _cells[index]);
}

Axis TableView::ScrollAxis() const {
    // Vertical (1) and HorizontalThenVertical (5) have the bit; Horizontal (2) and
    // VerticalThenHorizontal (4) do not.
    return (static_cast<int>(layoutType) & flagScrollDirection) != 0 ? VERTICAL : HORIZONTAL;
}

void TableView::OnEnable() {
    ScrollRect::OnEnable();
    if (willUpdateData != Pending::Nothing) RebuildAtFrameEnd();
}

void TableView::OnDisable() {
    // Makes the next rebuild measure the view again, and put the content back at its start.
    initialized = false;
    ScrollRect::OnDisable();
}

void TableView::RequestRebuild(Pending work, bool immediately) {
    const bool wasPending = willUpdateData != Pending::Nothing;
    // The larger request wins: Data after Layout stays Layout.
    willUpdateData = std::max(willUpdateData, work);
    if (immediately) return InternalUpdateData();
    // A request that finds one pending joins its rebuild. An inactive table leaves the start to
    // OnEnable.
    if (!wasPending && IsActiveAndEnabled()) RebuildAtFrameEnd();
}

Routine TableView::RebuildAtFrameEnd() {
    co_await EndOfFrame();
    // An immediate rebuild may have done the work earlier in the frame.
    if (willUpdateData != Pending::Nothing) InternalUpdateData();
}

void TableView::InternalUpdateData() {
    if (!IsActiveAndEnabled()) {
        // Even a Data request becomes Layout here, so no old rectangles survive until the table is
        // enabled.
        willUpdateData = Pending::Layout;
        return;
    }
    // Has to precede the layout, which wraps rows by the view size measured here.
    if (!initialized) InitScrollView();
    if (std::exchange(willUpdateData, Pending::Nothing) == Pending::Layout) _rects.clear();
    // The order of these three matters: the count sizes _cells, the layout fills _rects up to that
    // size, and the last step indexes both.
    CheckDataCountChange();
    LayOutRows();
    ResetCriticalItems();
}

void TableView::InitScrollView() {
    initialized = true;
    vertical = ScrollAxis() == VERTICAL;
    horizontal = !vertical;
    RectTransform& content = Content();
    content.SetAnchors(TOP_LEFT, TOP_LEFT);
    content.SetPivot(TOP_LEFT);
    content.SetAnchoredPosition({0, 0});
    if (!itemPool) InitPool();
    UpdateRefRect();
}

void TableView::UpdateRefRect() {
    // Brings pending layout up to date first, so that the viewport's size is the current one.
    Canvas::ForceUpdate();
    const Vec2 viewSize = Viewport().Size();
    // A view of 300 by 500 gives y from -500 to 0, the space in which the rows are laid out.
    refRect = {0, -viewSize.y, viewSize.x, viewSize.y};
}

/// Idle cells lie under an inactive holder, and go with the table.
void TableView::InitPool() {
    const Ref<GameObject> holder = GameObject::Create<RectTransform>("POOL", GetTransform());
    holder->SetActive(false);
    const auto putAway = [holder](const Cell& cell) { cell->SetParent(holder->GetTransform(), false); };
    const auto make = [this, holder] {
        const Cell cell = RectOf(*itemTemplate->GetObject().Clone(holder->GetTransform()));
        cell->SetAnchors(TOP_LEFT, TOP_LEFT);
        // With this pivot, a row's lower left corner serves directly as the cell's position.
        cell->SetPivot(BOTTOM_LEFT);
        cell->GetObject().SetActive(true);
        return cell;
    };
    itemPool.emplace(poolSize, putAway, make, [](const Cell& cell) { cell->GetObject().Destroy(); });
}

void TableView::CheckDataCountChange() {
    const int count = std::max(itemCountFunc ? itemCountFunc() : 0, 0);
    // Cells past the new count are given back before the resize, which would otherwise just drop
    // the references to them.
    for (int index = count; HasRow(index); ++index) HideRow(index);
    _cells.resize(count);
    // Only ever cuts; LayOutRows adds what is missing. That is how an incremental update keeps the
    // earlier rectangles.
    _rects.resize(std::min(_rects.size(), _cells.size()));
}

Vec2 TableView::GetItemSize(int index) const { return itemSizeFunc ? itemSizeFunc(index) : defaultItemSize; }

/// The top left corner of the row that follows this one.
/// Whether to wrap is decided as if the next row had the size of this one.
Vec2 TableView::MovePos(const Rect& row) const {
    // The lower left corner of this row is the upper left of the one below, and its upper right
    // corner that of the one beside.
    const Vec2 below = row.Min();
    const Vec2 beside = row.Max();
    switch (layoutType) {
        case ItemLayoutType::Horizontal: return beside;
        case ItemLayoutType::VerticalThenHorizontal:
            // In a view 250 high with rows of 100, the second row ends at -200. A third would
            // reach -300, so it starts a new column at y 0.
            return below.y - row.height < -refRect.height ? Vec2(beside.x, 0) : below;
        case ItemLayoutType::HorizontalThenVertical:
            return beside.x + row.width > refRect.width ? Vec2(0, below.y) : beside;
        default: return below;
    }
}

void TableView::LayOutRows() {
    while (_rects.size() < _cells.size()) {
        const Vec2 topLeft = _rects.empty() ? Vec2(0) : MovePos(_rects.back());
        _rects.push_back(CreateWithLeftTopAndSize(topLeft, GetItemSize(static_cast<int>(_rects.size()))));
    }
    Content().SetSizeDelta(ContentSize());
}

/// Ends at the far edge of the last row. A full last column, like a full last line, adds no empty one after it, which
/// would only let the list scroll on into nothing.
Vec2 TableView::ContentSize() const {
    if (_rects.empty()) return {0, 0};
    const Rect& last = _rects.back();
    switch (layoutType) {
        case ItemLayoutType::Horizontal: return {last.Max().x, 0};
        case ItemLayoutType::VerticalThenHorizontal: return {last.Max().x, refRect.height};
        case ItemLayoutType::HorizontalThenVertical: return {refRect.width, -last.y};
        default: return {0, -last.y};
    }
}

Rect TableView::GetItemLocalRect(int index) { return HasRow(index) ? _rects[index] : Rect{}; }

Rect TableView::VisibleRect() const {
    const Vec2 scrolled = Content().AnchoredPosition();
    // Content moved up by 200 under a view 500 high shows y from -700 to -200.
    return Rect::FromCorners(refRect.Min() - scrolled, refRect.Max() - scrolled);
}

bool TableView::ShouldItemFullySeenAtIndex(int index) {
    if (!HasRow(index)) return false;
    const Rect view = VisibleRect();
    const Axis axis = ScrollAxis();
    return _rects[index].Min()[axis] >= view.Min()[axis] && _rects[index].Max()[axis] <= view.Max()[axis];
}

/// Visits every row, and refills the cells that stay.
void TableView::ResetCriticalItems() {
    // Hiding comes first, so that the cells given back can be used again by the rows shown below.
    for (int index = 0; HasRow(index); ++index) {
        if (!ShouldItemSeenAtIndex(index)) HideRow(index);
    }
    _seen = {};
    for (int index = 0; HasRow(index); ++index) {
        if (!ShouldItemSeenAtIndex(index)) continue;
        if (_seen.last < 0) _seen.first = index;
        _seen.last = index;
        ShowRow(index);
    }
}

/// Touches only the rows at the edges of the view, unless a jump has left none of the old ones in it.
void TableView::UpdateCriticalItems() {
    while (_seen.first <= _seen.last && !ShouldItemSeenAtIndex(_seen.first)) HideRow(_seen.first++);
    while (_seen.first <= _seen.last && !ShouldItemSeenAtIndex(_seen.last)) HideRow(_seen.last--);
    // Also the way in for an empty range, such as the initial 0 to -1.
    if (_seen.first > _seen.last) return ResetCriticalItems();
    while (ShouldItemSeenAtIndex(_seen.first - 1)) ShowRow(--_seen.first);
    while (ShouldItemSeenAtIndex(_seen.last + 1)) ShowRow(++_seen.last);
}

void TableView::ShowRow(int index) {
    if (!_cells[index]) _cells[index] = GetNewItem(index);
    const Cell cell = _cells[index];
    // A cell fresh from the pool still lies under the inactive holder, and would stay unseen
    // there.
    if (cell->Parent() != &Content()) cell->SetParent(Content(), false);
    SetDataForItemAtIndex(cell, index);
}

void TableView::HideRow(int index) {
    if (!HasRow(index)) return;
    if (const Cell cell = std::exchange(_cells[index], nullptr)) RecycleOldItem(cell);
}

TableView::Cell TableView::GetNewItem(int index) { return itemGetFunc ? itemGetFunc(index) : itemPool->Get(); }

void TableView::RecycleOldItem(const Cell& item) {
    if (itemRecycleFunc) return itemRecycleFunc(item);
    itemPool->Recycle(item);
}

/// The row's rectangle has the last word, whatever the owner does to the cell.
void TableView::SetDataForItemAtIndex(const Cell& item, int index) const {
    if (updateFunc) updateFunc(index, item);
    if (item && HasRow(index)) SetPosForItemAtIndex(item, index);
}

void TableView::SetPosForItemAtIndex(const Cell& item, int index) const {
    item->SetSize(_rects[index].Size());
    item->SetLocalPosition({_rects[index].Min(), 0});
}

void TableView::SetContentAnchoredPosition(Vec2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    // While a rebuild is pending the rows may no longer match the data, and the rebuild picks the
    // visible ones itself.
    if (willUpdateData == Pending::Nothing) UpdateCriticalItems();
}

void TableView::SetNormalizedPosition(float value, Axis axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    if (willUpdateData == Pending::Nothing) ResetCriticalItems();
}

void TableView::InternalScrollTo(int index) {
    if (_rects.empty()) return;
    const Rect row = _rects[Clamp(index, 0, static_cast<int>(_rects.size()) - 1)];
    const Axis axis = ScrollAxis();
    // How far the content can move; 0 when it fits in the view.
    const float travel = std::max(Content().Size()[axis] - refRect.Size()[axis], 0.f);
    const Vec2 corner = GetLeftTop(row);
    const float done = InverseLerp(0, travel, axis == VERTICAL ? -corner.y : corner.x);
    // The vertical position runs from 1 at the top to 0 at the bottom. With a content of 1000 and
    // a view of 400, travel is 600; a row whose top is at -150 is 0.25 of the way, so the position
    // is 0.75.
    SetNormalizedPosition(axis == VERTICAL ? 1 - done : done, axis);
}

}  // namespace hx
