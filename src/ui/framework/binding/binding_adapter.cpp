/*
 * Connects an `ItemList` to a virtual list or grid. `SetItems` stores the list and observes it;
 * `Follow` turns each change into an insertion, a removal or a full reset of the scroller. The
 * scroller then asks for holders and has them updated, and each holder passes its item to the
 * cell's view, to a nested adapter, or to both. Nested lists work by the same route, one level
 * down.
 */
#include "ui/framework/binding/binding_adapter.h"

#include "app/base/logging/log_manager.h"
#include "ui/framework/ui_element.h"

namespace hx {
namespace {

/// A cell with a view, a nested list, or both.
class BoundCell : public ItemViewHolder {
public:
    void UpdateDataContext(const ViewData& dataContext) const {
        if (view) view->SetData(dataContext);
        if (!bindingAdapter) return;
        const std::shared_ptr<ItemList> nested = dataContext.As<ItemList>();
        // An item that is no list empties the nested adapter, so a reused cell does not keep the
        // rows of its previous item.
        bindingAdapter->SetItems(nested ? *nested : ItemList());
        // Absent data is no mistake and gives no warning; only data of another type does.
        if (dataContext && !nested) Warn("The DataContext must be a list object.");
    }

protected:
    void CollectFrom(const GameObject& object) {
        // What was found first stays, so a second call only fills in what is still lacking.
        if (!view) view = object.GetComponent<UIElement>();
        if (!bindingAdapter) bindingAdapter = object.GetComponent<IBindingAdapter>();
    }

    void WarnIfUnbound(std::string_view message) const {
        if (!view && !bindingAdapter) Warn(Format(message, root->Name()));
    }

private:
    void Warn(std::string_view message) const {
        // `typeid` of the object gives the concrete holder, so list and grid cells log under their
        // own types.
        const ILog& log = LogManager::GetLogger(typeid(*this));
        if (log.IsWarnEnabled()) log.Warn(message);
    }

    Ref<UIElement> view;
    Ref<IBindingAdapter> bindingAdapter;
};

class ListItemViewHolder final : public BoundCell {
    void CollectViews() override {
        CollectFrom(root->GetObject());
        WarnIfUnbound("The ListView's Item named '{0}' is missing view script.");
    }
};

class GridCellViewHolder final : public BoundCell {
    void CollectViews() override {
        CollectFrom(root->GetObject());
        // Searched after the root, which therefore takes precedence over the child.
        if (const Ref<Transform> views = root->Find("Views")) CollectFrom(views->GetObject());
        WarnIfUnbound("The GridView's Item named '{0}' is missing view script.");
    }
};

}  // namespace

REGISTER_COMPONENT(ListViewBindingAdapter);
REGISTER_COMPONENT(GridViewBindingAdapter);

template <class Scroller>
void BindingAdapter<Scroller>::Describe(Fields& fields) {
    Scroller::Describe(fields);
    fields("contentPanelEndEdgeStationary", contentPanelEndEdgeStationary)("keepVelocity", keepVelocity);
}

template <class Scroller>
void BindingAdapter<Scroller>::SetItems(ItemList items) {
    // Setting an equal list again does nothing: no reset and no new subscription.
    if (items == _items) return;
    _items = std::move(items);
    _following = _items.Observe([this](const ItemList::Change& change) {
        // Changes before initialisation can be skipped, because `OnInitialized` then shows the
        // list as it stands.
        if (!this->IsDestroyed() && this->IsInitialized()) Follow(change);
    });
    if (this->IsInitialized()) OnItemsChanged();
}

template <class Scroller>
void BindingAdapter<Scroller>::OnDestroy() {
    Scroller::OnDestroy();
    _following.Disconnect();
}

template <class Scroller>
void BindingAdapter<Scroller>::OnItemsChanged() {
    this->ResetItems(_items.Count(), contentPanelEndEdgeStationary, keepVelocity);
}

template <class Scroller>
void BindingAdapter<Scroller>::Follow(const ItemList::Change& change) {
    const bool isInPlace = this->SupportsChangeAtIndex();
    if (change.action == NotifyCollectionChangedAction::Add) {
        // This reset passes only the new count, not the two scrolling options that the other
        // branches pass.
        if (!isInPlace) return this->ResetItems(_items.Count());
        this->InsertItems(change.index, std::ssize(change.newItems), contentPanelEndEdgeStationary, keepVelocity);
    } else if (change.action == NotifyCollectionChangedAction::Remove && isInPlace) {
        this->RemoveItems(change.index, std::ssize(change.oldItems), contentPanelEndEdgeStationary, keepVelocity);
    } else {
        // Takes the remaining actions, and also removal where the scroller cannot change at an
        // index.
        OnItemsChanged();
    }
}

template <class Scroller>
std::unique_ptr<ItemViewHolder> BindingAdapter<Scroller>::CreateViewsHolder(int /*itemIndex*/) {
    // Chosen at compile time by the scroller's type. Both kinds derive from `BoundCell`, which the
    // cast in `UpdateViewsHolder` relies on.
    return std::make_unique<
        std::conditional_t<std::is_same_v<Scroller, VirtualGrid>, GridCellViewHolder, ListItemViewHolder>>();
}

template <class Scroller>
void BindingAdapter<Scroller>::UpdateViewsHolder(ItemViewHolder& holder) {
    static_cast<BoundCell&>(holder).UpdateDataContext(_items[holder.itemIndex]);
}

// The member templates are defined in this source file and the header declares these two instances
// `extern`, so another scroller type would need its own line here.
template class BindingAdapter<VirtualList>;
template class BindingAdapter<VirtualGrid>;

}  // namespace hx
