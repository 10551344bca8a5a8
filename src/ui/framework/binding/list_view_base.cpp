/*
 * Mirrors a list as child objects, with the row at sibling index i standing for item i. Bind drops
 * the old subscription, rebuilds the rows through OnItemsChanged and then subscribes, after which
 * Follow turns a change into work on the rows it touches. Removal and replacement look a row up
 * through RowHolding and leave it alone when its data is not the expected item.
 */
#include "ui/framework/binding/list_view_base.h"

namespace hx {
namespace {

/// Takes the row out at once: until the end of the frame it would still count among the children.
void Discard(Transform& row) {
    row.GetObject().SetActive(false);
    row.SetParent(nullptr, false);
    row.GetObject().Destroy();
}

}  // namespace

void ListViewRows::Describe(Fields& fields) { fields("content", content)("itemTemplate", itemTemplate); }

void ListViewRows::Bind(ItemList items) {
    // Compares which list it is, not what it holds: a vector wrapped anew counts as another list
    // and rebuilds the rows.
    if (items == _bound) return;
    _following.Disconnect();
    _bound = std::move(items);
    OnItemsChanged();
    _following = _bound.Observe([this](const ItemList::Change& change) {
        if (!IsDestroyed()) Follow(change);
    });
}

void ListViewRows::OnDestroy() {
    _following.Disconnect();
    UIElement::OnDestroy();
}

void ListViewRows::OnItemsChanged() {
    ResetItem();
    for (int i = 0; i < _bound.Count(); ++i) AddItem(i, _bound[i]);
}

void ListViewRows::Follow(const ItemList::Change& change) {
    switch (change.action) {
        case NotifyCollectionChangedAction::Add:
            for (int index = change.index; const ViewData& item : change.newItems) AddItem(index++, item);
            return;
        case NotifyCollectionChangedAction::Remove:
            // A removal pulls the later rows down, so the index stays put: taking items 2 and 3
            // out removes the row at 2 twice.
            for (const ViewData& item : change.oldItems) RemoveItem(change.index, item);
            return;
        case NotifyCollectionChangedAction::Replace:
            return ReplaceItem(change.index, change.oldItems.front(), change.newItems.front());
        case NotifyCollectionChangedAction::Move: return MoveItem(change.index, change.movedTo);
        case NotifyCollectionChangedAction::Reset: return ResetItem();
    }
}

void ListViewRows::AddItem(int index, ViewData item) {
    const Ref<GameObject> row = itemTemplate->Clone(Content());
    // The copy starts inactive like its template, and takes its place among the rows before it is
    // switched on and given its data.
    row->GetTransform().SetSiblingIndex(index);
    row->SetActive(true);
    row->GetComponent<UIElement>()->SetData(std::move(item));
}

void ListViewRows::RemoveItem(int index, const ViewData& item) {
    if (const Ref<UIElement> row = RowHolding(index, item)) Discard(row->GetTransform());
}

void ListViewRows::ReplaceItem(int index, const ViewData& oldItem, ViewData item) {
    if (const Ref<UIElement> row = RowHolding(index, oldItem)) row->SetData(std::move(item));
}

void ListViewRows::MoveItem(int oldIndex, int index) { Content().GetChild(oldIndex).SetSiblingIndex(index); }

void ListViewRows::ResetItem() {
    for (const Ref<Transform>& row : Content().Children()) Discard(*row);
}

Ref<UIElement> ListViewRows::RowHolding(int index, const ViewData& item) const {
    // Null stands for no row at the index, no view on it or other data.
    if (index >= Content().ChildCount()) return nullptr;
    const Ref<UIElement> row = Content().GetChild(index).GetObject().GetComponent<UIElement>();
    return row && row->Data() == item ? row : nullptr;
}

}  // namespace hx
