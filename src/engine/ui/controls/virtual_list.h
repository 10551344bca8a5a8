#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/placement.h"

namespace hx {

/// One cell of a virtual list, and the item that it shows at the moment.
class ItemViewHolder {
public:
    virtual ~ItemViewHolder() = default;

    /// Called once, when `root` has been made.
    virtual void CollectViews() {}

    Ref<RectTransform> root;
    int itemIndex = -1;
};

/// A scrolling row or column of equal cells of which only those in view exist; they are the children of its content,
/// in the order of their items. A subclass fills the cells. It is initialised on its first frame.
class VirtualList : public ScrollRect {
public:
    void Describe(Fields& fields) override;

    bool IsInitialized() const { return _initialized; }
    bool IsHorizontal() const { return horizontal; }
    int ItemCount() const { return _itemCount; }
    /// In the order of their items.
    const std::vector<std::unique_ptr<ItemViewHolder>>& VisibleItems() const { return _visible; }
    int VisibleItemsCount() const { return static_cast<int>(_visible.size()); }
    /// 0 at the first item and 1 at the last.
    double ScrollPosition() const;
    /// Brings an item to the start of the view, as far as the content allows.
    void ScrollTo(int itemIndex);

    /// Refills every visible cell. With `keepEndEdge` the content grows or shrinks at its start instead of its end.
    void ResetItems(int count, bool keepEndEdge = false, bool keepVelocity = false);
    virtual bool SupportsChangeAtIndex() const { return true; }
    void InsertItems(int index, int count, bool keepEndEdge = false, bool keepVelocity = false);
    void RemoveItems(int index, int count, bool keepEndEdge = false, bool keepVelocity = false);

    using ScrollRect::SetNormalizedPosition;
    void SetNormalizedPosition(float value, Axis axis) override;

    /// Raised with `ScrollPosition()`.
    Signal<double> scrollPositionChanged;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void SetContentAnchoredPosition(Vec2 position) override;

    virtual void OnInitialized() {}
    /// Makes an empty holder; the list gives it a copy of the cell template.
    virtual std::unique_ptr<ItemViewHolder> CreateViewsHolder(int itemIndex);
    /// Fills a new or recycled cell, which is in its place by now, with its item.
    virtual void UpdateViewsHolder(ItemViewHolder& holder) = 0;
    /// The cell keeps its item, whose index has changed.
    virtual void OnItemIndexChangedDueInsertOrRemove(ItemViewHolder& /*holder*/, int /*oldIndex*/) {}
    /// How many cells stand side by side across the direction of scrolling.
    virtual int CellsPerGroup() const { return 1; }

    Vec2 CellSize() const;
    /// How many cells fit across the viewport.
    int CellsThatFitAcross() const;

private:
    Axis Along() const { return horizontal ? HORIZONTAL : VERTICAL; }
    Axis Across() const { return horizontal ? VERTICAL : HORIZONTAL; }
    /// From one cell to the next.
    Vec2 Pitch() const;
    /// How far the content has been scrolled from its start.
    float Offset() const;
    void SetOffset(float offset);
    float ContentLength() const;
    float MaxOffset() const;
    /// Glides a list at rest towards the nearest whole cell.
    void Snap(float seconds);
    void ChangeCount(int count, bool keepEndEdge, bool keepVelocity);
    void ShiftIndices(int from, int by);
    /// The first, and the one after the last.
    std::pair<int, int> ItemsInView() const;
    void RefreshCells();
    /// Keeps only the cells of these items.
    void RecycleCells(int firstItem, int endItem);
    std::unique_ptr<ItemViewHolder> TakeCell(int itemIndex);
    void ShowCell(ItemViewHolder& holder, int order);
    void PlaceCell(const ItemViewHolder& holder) const;

    Ref<GameObject> _cellTemplate;
    Vec2 _spacing{0, 0};
    Padding _padding;
    /// Whether content that is shorter than the view stands in its middle.
    bool _centered = false;
    /// Whether the list, once it comes to rest, glides to the nearest place at which no cell at its start is cut. A
    /// view as long as a whole number of cells then cuts none at its end either.
    bool _snap = false;

    bool _initialized = false;
    int _itemCount = 0;
    bool _cellsMoved = false;
    Vec2 _placedViewSize{0, 0};
    Ref<RectTransform> _spareCells;
    std::vector<std::unique_ptr<ItemViewHolder>> _visible;
    std::vector<std::unique_ptr<ItemViewHolder>> _spare;
};

/// A virtual list with several cells side by side. It can only be reset as a whole.
class VirtualGrid : public VirtualList {
public:
    void Describe(Fields& fields) override;

    bool SupportsChangeAtIndex() const override { return false; }
    int MaxCellsPerGroup() const { return CellsPerGroup(); }

protected:
    int CellsPerGroup() const override;

private:
    /// As many as fit when 0.
    int _cellsPerGroup = 0;
};

}  // namespace hx
