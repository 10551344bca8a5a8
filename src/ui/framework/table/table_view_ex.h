#pragma once

#include "ui/framework/table/table_view.h"

namespace hx {

/// A table that lays out only a window of a long list, and slides it by half when the view nears one of its ends.
/// The owner's callbacks and ScrollTo use indices of the whole list.
class TableViewEx final : public TableView {
public:
    void Describe(Fields& fields) override;

    void SetUpdateFunc(UpdateFunc func) override;
    void SetItemSizeFunc(ItemSizeFunc func) override;
    void SetItemCountFunc(ItemCountFunc func) override;
    void OnDrag(const PointerEventData& event) override;

    /// The index, in the whole list, of the window's first row.
    int StartOffset() const { return startOffset; }

    int pageSize = 50;

protected:
    void Awake() override;
    void InternalScrollTo(int index) override;
    void CheckDataCountChange() override;

private:
    int RealCount() const { return realItemCountFunc ? realItemCountFunc() : 0; }
    int ClampOffset(int offset) const { return Clamp(offset, 0, std::max(RealCount() - pageSize, 0)); }
    void OnValueChanged(Vec2 position);
    void Slide(int rows);

    int startOffset = 0;
    ItemCountFunc realItemCountFunc;
    Vec2 lastPosition{0, 1};
    /// Whether the window has slid under a drag, which must then begin anew from the moved content.
    bool reloadFlag = false;
};

}  // namespace hx
