/*
 * Shows a long list with cells only for the items in view. The content is given the length of all
 * items, so the base class scrolls it as usual, while RefreshCells compares the items in view with
 * `_visible`, moves cells that left to `_spare` and reuses or clones cells for items that
 * appeared. `_visible` is kept sorted by item index, which the binary search and the sibling order
 * depend on. A change of the item count goes through ChangeCount before the cells are brought into
 * line. Awake has to come first, because it creates the parent of the spare cells.
 */
#include "engine/ui/controls/virtual_list.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/time.h"
#include "engine/ui/layout/layout_group.h"

namespace hx {
namespace {

/// How quickly a list at rest closes on the nearest whole cell, per second.
constexpr float SNAP_RATE = 14;
/// Pixels at which a gliding list jumps the rest of the way.
constexpr float SNAP_CLOSE = 0.5f;

}  // namespace

void VirtualList::Describe(Fields& fields) {
    fields("cell", _cellTemplate)("spacing", _spacing)("padding", _padding)("centered", _centered)("snap", _snap);
    ScrollRect::Describe(fields);
}

void VirtualList::Awake() {
    ScrollRect::Awake();
    if (!_cellTemplate) throw Error("The list \"{0}\" has no cell template", Name());
    // The list scrolls along one axis, so `horizontal` decides and any described `vertical` is
    // overwritten.
    vertical = !horizontal;

    _spareCells = CreateRect("Spare Cells", GetTransform());
    _spareCells->Stretch();
    // The inactive parent hides the spare cells without switching each one off.
    _spareCells->GetObject().SetActive(false);
    // A template that stands inside the list would show as a cell, so it is hidden too; one from
    // elsewhere stays where it is.
    if (_cellTemplate->GetTransform().IsChildOf(GetTransform()))
        _cellTemplate->GetTransform().SetParent(_spareCells, false);
    if (!HasContent()) SetContent(*CreateRect("Content", Viewport()));

    RectTransform& content = Content();
    content.SetAnchors(horizontal ? Vec2(0, 0) : Vec2(0, 1), horizontal ? Vec2(0, 1) : Vec2(1, 1));
    // With the pivot and anchors at the top left, position 0 is the start of the list, which
    // Offset and SetOffset rely on.
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
}

void VirtualList::Start() {
    _initialized = true;
    onValueChanged.Connect(*this, [this](Vec2 /*position*/) { scrollPositionChanged.Raise(ScrollPosition()); });
    OnInitialized();
}

void VirtualList::LateUpdate() {
    ScrollRect::LateUpdate();
    if (_snap) Snap(Time::UnscaledDelta());
    RefreshCells();
}

void VirtualList::Snap(float seconds) {
    // Waits for a velocity of exactly zero, which coasting reaches through its rest speed.
    if (seconds <= 0 || IsDragging() || Velocity()[Along()] != 0 || _itemCount == 0) return;
    const float offset = Offset();
    const float end = MaxOffset();
    if (offset < 0 || offset > end) return;  // the spring brings overstretched content back first
    const float pitch = Pitch()[Along()];
    // With a pitch of 100, an offset of 260 goes to 300, or to 280 if the list ends there.
    const float target = std::min(end, std::round(offset / pitch) * pitch);
    if (offset == target) return;
    // The exponential closes the same share of the gap in a given time at any frame rate.
    const float step = (target - offset) * (1 - std::exp(-SNAP_RATE * seconds));
    SetOffset(std::abs(target - offset - step) < SNAP_CLOSE ? target : offset + step);
    // SetOffset bypasses SetContentAnchoredPosition, so the flag asks the next RefreshCells to
    // place the cells again.
    _cellsMoved = true;
}

void VirtualList::SetContentAnchoredPosition(Vec2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    RefreshCells();
}

void VirtualList::SetNormalizedPosition(float value, Axis axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    RefreshCells();
}

double VirtualList::ScrollPosition() const {
    const Vec2 position = NormalizedPosition();
    // The normalised y is 1 at the top; turning it round makes 0 the start in both directions.
    return horizontal ? position.x : 1 - position.y;
}

void VirtualList::ScrollTo(int itemIndex) {
    // With three cells to a group, item 7 lies in group 2. SetOffset stops at the end of the list
    // for the last groups.
    const int group = itemIndex / CellsPerGroup();
    StopMovement();
    SetOffset(static_cast<float>(group) * Pitch()[Along()]);
    RefreshCells();
}

void VirtualList::ResetItems(int count, bool keepEndEdge, bool keepVelocity) {
    ChangeCount(std::max(0, count), keepEndEdge, keepVelocity);
    const auto [first, end] = ItemsInView();
    RecycleCells(first, end);
    // Cells that stay in view are bound again, as their items may differ now. Those that
    // RefreshCells adds are bound by ShowCell.
    for (size_t i = 0; i < _visible.size(); ++i) UpdateViewsHolder(*_visible[i]);
    RefreshCells();
}

void VirtualList::InsertItems(int index, int count, bool keepEndEdge, bool keepVelocity) {
    if (index < 0 || index > _itemCount || count < 0) throw Error("Cannot insert {0} items at {1}", count, index);
    ChangeCount(_itemCount + count, keepEndEdge, keepVelocity);
    ShiftIndices(index, count);
    RefreshCells();
}

void VirtualList::RemoveItems(int index, int count, bool keepEndEdge, bool keepVelocity) {
    // Compared by subtraction, because `index + count` could overflow.
    if (index < 0 || count < 0 || count > _itemCount - index)
        throw Error("Cannot remove {0} items at {1}", count, index);
    for (const auto& holder : _visible) {
        if (holder->itemIndex >= index && holder->itemIndex < index + count) holder->itemIndex = -1;
    }
    ChangeCount(_itemCount - count, keepEndEdge, keepVelocity);
    // ChangeCount has already lowered `_itemCount`, so the sum is the old count. Of the visible
    // cells, just those marked -1 fall outside it.
    RecycleCells(0, _itemCount + count);
    ShiftIndices(index, -count);
    RefreshCells();
}

std::unique_ptr<ItemViewHolder> VirtualList::CreateViewsHolder(int /*itemIndex*/) {
    return std::make_unique<ItemViewHolder>();
}

Vec2 VirtualList::CellSize() const { return RectOf(*_cellTemplate)->Size(); }

int VirtualList::CellsThatFitAcross() const {
    const Axis axis = Across();
    return CellsThatFit(Viewport().Size()[axis] - _padding.Total()[axis], CellSize()[axis], _spacing[axis]);
}

// At least 1, so that dividing by it is always possible.
Vec2 VirtualList::Pitch() const { return glm::max(CellSize() + _spacing, Vec2(1)); }

float VirtualList::Offset() const {
    const Vec2 position = Content().AnchoredPosition();
    return horizontal ? -position.x : position.y;
}

void VirtualList::SetOffset(float offset) {
    const float allowed = Clamp(offset, 0.f, MaxOffset());
    Content().SetAnchoredPosition(horizontal ? Vec2(-allowed, 0) : Vec2(0, allowed));
}

float VirtualList::MaxOffset() const { return std::max(0.f, ContentLength() - Viewport().Size()[Along()]); }

float VirtualList::ContentLength() const {
    const Axis axis = Along();
    // Rounds up: seven items in groups of three need (7 + 2) / 3 = 3 groups.
    const int groups = (_itemCount + CellsPerGroup() - 1) / CellsPerGroup();
    return LengthOfCells(groups, CellSize()[axis], _spacing[axis]) + _padding.Total()[axis];
}

void VirtualList::ChangeCount(int count, bool keepEndEdge, bool keepVelocity) {
    const float lengthBefore = ContentLength();
    _itemCount = count;
    Content().SetSize(Along(), ContentLength());
    // Keeping the end edge adds the growth: if the length goes from 1000 to 1200, an offset of 300
    // becomes 500 and the distance to the end stays the same.
    SetOffset(Offset() + (keepEndEdge ? ContentLength() - lengthBefore : 0));
    if (!keepVelocity) StopMovement();
    _cellsMoved = true;
}

void VirtualList::ShiftIndices(int from, int by) {
    for (size_t i = 0; i < _visible.size(); ++i) {
        ItemViewHolder& holder = *_visible[i];
        if (holder.itemIndex < from) continue;
        holder.itemIndex += by;
        OnItemIndexChangedDueInsertOrRemove(holder, holder.itemIndex - by);
    }
}

std::pair<int, int> VirtualList::ItemsInView() const {
    const Axis axis = Along();
    const float start = Offset() - _padding.Leading()[axis];
    const auto toItem = [this](int group) {
        // The product is taken as a double, so a far-off group cannot overflow an int before the
        // clamp.
        return ToInt(Clamp<double>(1.0 * group * CellsPerGroup(), 0, _itemCount));
    };
    // Adding the spacing drops a cell of which only the gap is left: with cells of 90, gaps of 10
    // and no padding, offset 295 starts at group 3, as group 2 ends at 290.
    return {toItem(FloorToInt((start + _spacing[axis]) / Pitch()[axis])),
            toItem(CeilToInt((start + Viewport().Size()[axis]) / Pitch()[axis]))};
}

void VirtualList::RefreshCells() {
    const auto [first, end] = ItemsInView();
    const Vec2 viewSize = Viewport().Size();
    // The exchange stands first so that the flag is cleared even when the view size changed as
    // well.
    const bool moved = std::exchange(_cellsMoved, false) || viewSize != _placedViewSize;
    // The visible cells are sorted and without gaps, so the count and the first index are enough
    // to compare.
    const bool complete =
        VisibleItemsCount() == end - first && (_visible.empty() || _visible.front()->itemIndex == first);
    if (complete && !moved) return;
    _placedViewSize = viewSize;

    Content().SetSize(Along(), ContentLength());
    RecycleCells(first, end);
    for (int item = first; item < std::min(end, _itemCount); ++item) {
        const auto place = std::ranges::lower_bound(_visible, item, {}, &ItemViewHolder::itemIndex);
        if (place != _visible.end() && (*place)->itemIndex == item) {
            PlaceCell(**place);
        } else {
            // Taken before the insertion, which makes `place` invalid.
            const int order = static_cast<int>(place - _visible.begin());
            ShowCell(**_visible.insert(place, TakeCell(item)), order);
        }
    }
}

void VirtualList::RecycleCells(int firstItem, int endItem) {
    // Runs backwards, so that erasing does not move cells still to be checked.
    for (size_t i = _visible.size(); i-- > 0;) {
        if (_visible[i]->itemIndex >= firstItem && _visible[i]->itemIndex < endItem) continue;
        _spare.push_back(std::move(_visible[i]));
        _visible.erase(_visible.begin() + static_cast<ptrdiff_t>(i));
        _spare.back()->root->SetParent(_spareCells, false);
    }
}

std::unique_ptr<ItemViewHolder> VirtualList::TakeCell(int itemIndex) {
    std::unique_ptr<ItemViewHolder> holder;
    // Cells are cloned only when no spare is left, so scrolling mostly reuses them.
    if (_spare.empty()) {
        holder = CreateViewsHolder(itemIndex);
        const Ref<GameObject> cell = _cellTemplate->Clone(_spareCells);
        cell->SetActive(true);
        holder->root = RectOf(*cell);
        holder->CollectViews();
    } else {
        holder = std::move(_spare.back());
        _spare.pop_back();
    }
    holder->itemIndex = itemIndex;
    return holder;
}

void VirtualList::ShowCell(ItemViewHolder& holder, int order) {
    holder.root->SetParent(Content(), false);
    holder.root->SetSiblingIndex(order);
    PlaceCell(holder);
    UpdateViewsHolder(holder);
}

/// Across the direction of scrolling, the cells stand in the middle of the view.
void VirtualList::PlaceCell(const ItemViewHolder& holder) const {
    const Axis along = Along();
    const Axis across = Across();
    const int perGroup = CellsPerGroup();
    const Vec2 cell = CellSize();
    const Vec2 view = Viewport().Size();

    Int2 steps;
    // In groups of three, item 7 stands 2 steps along and 1 across.
    steps[along] = holder.itemIndex / perGroup;
    steps[across] = holder.itemIndex % perGroup;
    Vec2 spare;
    // Centring applies only to a list shorter than its view; a longer one has nothing to spare.
    spare[along] = _centered ? std::max(0.f, view[along] - ContentLength()) : 0;
    spare[across] = view[across] - _padding.Total()[across] - LengthOfCells(perGroup, cell[across], _spacing[across]);
    const Vec2 offset = _padding.Leading() + spare / 2.f + Vec2(steps) * Pitch();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) holder.root->PlaceFromTopLeft(axis, offset[axis], cell[axis]);
}

void VirtualGrid::Describe(Fields& fields) {
    VirtualList::Describe(fields);
    fields("cellsPerGroup", _cellsPerGroup);
}

// A count of zero or less means as many cells as fit across the view.
int VirtualGrid::CellsPerGroup() const { return _cellsPerGroup > 0 ? _cellsPerGroup : CellsThatFitAcross(); }

}  // namespace hx
