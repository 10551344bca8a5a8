#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/controls/scroll_rect.h"
#include "ui/framework/table/simple_obj_pool.h"

namespace hx {

/// A scroll view over many rows, which may differ in size; only those in view have a cell. Its owner gives the number
/// of rows and fills the cells. Row rectangles count from the content's top left corner, so they lie at negative y.
class TableView : public ScrollRect {
public:
    enum class ItemLayoutType {
        Vertical = 1,
        Horizontal = 2,
        /// Columns that wrap at the view's height; scrolls sideways.
        VerticalThenHorizontal = 4,
        /// Lines that wrap at the view's width; scrolls up and down.
        HorizontalThenVertical = 5,
    };

    /// The bit that is set in the layouts that scroll up and down.
    static constexpr int flagScrollDirection = 1;

    using Cell = Ref<RectTransform>;
    using UpdateFunc = std::function<void(int index, Cell cell)>;
    using ItemSizeFunc = std::function<Vec2(int index)>;
    using ItemCountFunc = std::function<int()>;

    static Vec2 GetLeftTop(const Rect& rect) { return {rect.x, rect.y + rect.height}; }
    static Rect CreateWithLeftTopAndSize(Vec2 leftTop, Vec2 size) {
        return {leftTop.x, leftTop.y - size.y, size.x, size.y};
    }

    void Describe(Fields& fields) override;

    virtual void SetUpdateFunc(UpdateFunc func) { updateFunc = std::move(func); }
    virtual void SetItemSizeFunc(ItemSizeFunc func) { itemSizeFunc = std::move(func); }
    virtual void SetItemCountFunc(ItemCountFunc func) { itemCountFunc = std::move(func); }
    /// With both, the owner supplies the cells; otherwise the table's own pool does.
    void SetItemGetAndRecycleFunc(std::function<Cell(int index)> getFunc, std::function<void(Cell)> recycleFunc);
    void ResetAllDelegates();

    /// Reads the count again, lays out every row and refills the cells: now, or once at the end of the frame.
    /// An inactive table does it when it is next enabled.
    void UpdateData(bool immediately = true) { RequestRebuild(Pending::Layout, immediately); }
    /// The same, keeping the rectangles known so far: for rows that were appended.
    void UpdateDataIncrementally(bool immediately = true) { RequestRebuild(Pending::Data, immediately); }
    /// The update callback gets an empty cell for a row that is out of view.
    void UpdateDataAtIndex(int index);

    /// Brings the row to the start of the view, as far as the content allows.
    void ScrollTo(int index) { InternalScrollTo(index); }
    /// Empty for an index outside the rows.
    Rect GetItemLocalRect(int index);
    /// Along the axis of scrolling.
    bool ShouldItemFullySeenAtIndex(int index);

    using ScrollRect::SetNormalizedPosition;
    void SetNormalizedPosition(float value, Axis axis) override;

    Vec2 defaultItemSize{100, 100};
    Ref<RectTransform> itemTemplate;
    ItemLayoutType layoutType = ItemLayoutType::Vertical;
    /// The most idle cells that are kept.
    int poolSize = 0;

protected:
    /// From `first` to `last`, both included.
    struct RowRange {
        int first = 0;
        int last = -1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void SetContentAnchoredPosition(Vec2 position) override;

    virtual void InternalScrollTo(int index);
    virtual void CheckDataCountChange();

    Axis ScrollAxis() const;
    const RowRange& SeenRows() const { return _seen; }

private:
    /// Each includes the one before.
    enum class Pending { Nothing, Data, Layout };

    void RequestRebuild(Pending work, bool immediately);
    Routine RebuildAtFrameEnd();
    void InternalUpdateData();
    void InitScrollView();
    void InitPool();
    void UpdateRefRect();

    bool HasRow(int index) const { return index >= 0 && index < std::ssize(_cells); }
    Vec2 GetItemSize(int index) const;
    Vec2 MovePos(const Rect& row) const;
    void LayOutRows();
    Vec2 ContentSize() const;

    Rect VisibleRect() const;
    bool ShouldItemSeenAtIndex(int index) const { return HasRow(index) && _rects[index].Overlaps(VisibleRect()); }
    void ResetCriticalItems();
    void UpdateCriticalItems();
    void ShowRow(int index);
    void HideRow(int index);
    Cell GetNewItem(int index);
    void RecycleOldItem(const Cell& item);
    void SetDataForItemAtIndex(const Cell& item, int index) const;
    void SetPosForItemAtIndex(const Cell& item, int index) const;

    UpdateFunc updateFunc;
    ItemSizeFunc itemSizeFunc;
    ItemCountFunc itemCountFunc;
    std::function<Cell(int)> itemGetFunc;
    std::function<void(Cell)> itemRecycleFunc;

    /// By row; a row that is out of view has an empty cell.
    std::vector<Cell> _cells;
    std::vector<Rect> _rects;
    RowRange _seen;
    /// The viewport in the content's space, with the content at rest.
    Rect refRect;
    std::optional<SimpleObjPool<Cell>> itemPool;
    bool initialized = false;
    Pending willUpdateData = Pending::Nothing;
};

}  // namespace hx
