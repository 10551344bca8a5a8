#pragma once

#include <memory>
#include <vector>

#include "ui/framework/binding/item_list.h"
#include "ui/framework/ui_element.h"

namespace hx {

/// Keeps one copy of a row template for each item of a list. The view at the root of a row gets its item as data, and
/// is taken through no other part of the lifecycle.
class ListViewRows : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// The rows' parent; the view's own object when not set. Whatever else it holds is destroyed at binding.
    Ref<Transform> content;
    /// An inactive object outside `content`.
    Ref<GameObject> itemTemplate;

protected:
    void Bind(ItemList items);
    void OnDestroyed() override { _following.Disconnect(); }
    /// A list inside another view goes with its parent, without `OnDestroyed`.
    void OnDestroy() override;

private:
    Transform& Content() const { return content ? *content : GetTransform(); }
    void OnItemsChanged();
    void Follow(const ItemList::Change& change);
    void AddItem(int index, ViewData item);
    void RemoveItem(int index, const ViewData& item);
    void ReplaceItem(int index, const ViewData& oldItem, ViewData item);
    void MoveItem(int oldIndex, int index);
    void ResetItem();
    Ref<UIElement> RowHolding(int index, const ViewData& item) const;

    ItemList _bound;
    Connection _following;
};

/// A short list that follows an observable list of view models, row by row.
template <class ViewModel>
class ListViewBase : public ListViewRows {
public:
    using List = ObservableList<std::shared_ptr<ViewModel>>;

    const std::shared_ptr<List>& Items() const { return _items; }
    /// Rebuilds the rows, unless it is the list already bound.
    void SetItems(std::shared_ptr<List> items) {
        _items = std::move(items);
        Bind(_items);
    }

private:
    std::shared_ptr<List> _items;
};

}  // namespace hx
