#pragma once

#include <functional>
#include <vector>

#include "battle/scene/views/list_hero_view_formation.h"

namespace hx {

class IBindingAdapter;
class VirtualList;

/// Keeps a scrolling list of small cards in step with the player's partners, and opens a tapped card's details.
class CardRoster {
public:
    using Entry = std::shared_ptr<ListHeroViewFormation::ViewModel>;

    /// Lists the cards in the record's order. `list` must be a binding adapter, below the view that owns this roster.
    void Bind(VirtualList& list, bool isEnableDrag);
    void Unbind() { _cardsChanged.Disconnect(); }

    /// Best quality first, then by role; equal cards keep their order.
    void Sort();
    /// For every frame: puts the marks of cells that have just appeared in step with the others.
    void Update();

    const std::vector<Entry>& Entries() const { return _entries->Items(); }

    /// Raised after each sort, after a card has changed or gone, and when the details popup has changed one.
    Signal<> sorted;
    Signal<> cardChanged;
    Signal<> detailsReturned;

private:
    Entry NewEntry(const CardPtr& card);
    /// -1 for a card that is not listed.
    int IndexOf(const CardInfo& card) const;
    /// Lists the record's cards in its order.
    void ListAll();
    void Show(std::vector<Entry> entries);
    void OnSync() const;
    void OnItemsChanged(const CollectionChange<CardPtr>& change);
    void OnHeroItemClick(const Entry& entry);

    Ref<VirtualList> _list;
    SharedList<Entry> _entries = NewList<Entry>();
    bool _isEnableItemDrag = false;
    /// The most cells seen at once.
    int _listVisibleItemsCount = 0;
    Connection _cardsChanged;
};

}  // namespace hx
