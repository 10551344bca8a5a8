#pragma once

#include "engine/ui/controls/virtual_list.h"
#include "ui/framework/binding/item_list.h"

namespace hx {

/// Something that shows a list. A cell that carries one is given its item as a list of its own.
class IBindingAdapter {
public:
    virtual ~IBindingAdapter() = default;

    virtual const ItemList& Items() const = 0;
    /// An observable list is followed from now on; a plain one is shown as it is now.
    virtual void SetItems(ItemList items) = 0;
};

/// Binds a list to a virtual list or grid: the view in each visible cell gets its item as data. A list that is given
/// before the first frame is shown then.
template <class Scroller>
class BindingAdapter : public Scroller, public IBindingAdapter {
public:
    void Describe(Fields& fields) override;

    const ItemList& Items() const override { return _items; }
    void SetItems(ItemList items) override;

    /// What stays as it is when the count changes: the content's end instead of its start; the speed of scrolling.
    bool contentPanelEndEdgeStationary = false;
    bool keepVelocity = false;

protected:
    void OnInitialized() override { OnItemsChanged(); }
    void OnDestroy() override;
    std::unique_ptr<ItemViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(ItemViewHolder& holder) override;
    void OnItemIndexChangedDueInsertOrRemove(ItemViewHolder& holder, int /*oldIndex*/) override {
        UpdateViewsHolder(holder);
    }

private:
    void OnItemsChanged();
    void Follow(const ItemList::Change& change);

    ItemList _items;
    Connection _following;
};

extern template class BindingAdapter<VirtualList>;
extern template class BindingAdapter<VirtualGrid>;

/// Inserts and removes rows in place.
class ListViewBindingAdapter final : public BindingAdapter<VirtualList> {};

/// Is refilled at every change. A cell's view may sit on its child "Views" instead of its root.
class GridViewBindingAdapter final : public BindingAdapter<VirtualGrid> {};

}  // namespace hx
