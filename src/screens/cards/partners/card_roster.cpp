/*
 * Mirrors the player's cards as entries of a list view. `Bind` builds the entries and follows the
 * collection; from then on additions, removals and replacements are applied to the list on show,
 * while a sort or a reset puts a new list in its place. The owner has to call `Update` regularly,
 * so that cells which appear later get their animations in step.
 */
#include "screens/cards/partners/card_roster.h"

#include "app/base/logging/log_manager.h"
#include "config/battle/role_template.h"
#include "player/me.h"
#include "screens/cards/partners/popup_hero_card_details_view.h"
#include "ui/framework/binding/binding_adapter.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<CardRoster>();

void Trace(std::string_view format, const auto&... arguments) {
    if (LOG.IsDebugEnabled()) LOG.DebugFormat(format, arguments...);
}

}  // namespace

void CardRoster::Bind(VirtualList& list, bool isEnableDrag) {
    _list = list;
    // Has to be set before `ListAll`, because `NewEntry` copies the flag into each entry.
    _isEnableItemDrag = isEnableDrag;
    ObservableList<CardPtr>& cards = *Me::Instance().Player->cards;
    ListAll();
    _cardsChanged = cards.CollectionChanged.Connect([this](const CollectionChange<CardPtr>& change) {
        if (_list) OnItemsChanged(change);
    });
}

CardRoster::Entry CardRoster::NewEntry(const CardPtr& card) {
    const auto entry =
        std::make_shared<ListHeroViewFormation::ViewModel>(std::bind_front(&CardRoster::OnHeroItemClick, this), card);
    entry->Id = card->id;
    entry->IsLineup = card->isLineup;
    entry->IsEnableDrag = _isEnableItemDrag;
    entry->Template = &RoleTemplateManager::Instance().Require(card->configId);
    return entry;
}

// Compares ids rather than pointers, so a replaced card finds its old entry even if it is another
// object. Gives -1 for a card that is not listed.
int CardRoster::IndexOf(const CardInfo& card) const {
    const auto found = std::ranges::find(Entries(), card.id, &HeroCardViewModel::Id);
    return found == Entries().end() ? -1 : static_cast<int>(found - Entries().begin());
}

void CardRoster::ListAll() {
    std::vector<Entry> entries;
    for (const CardPtr& card : *Me::Instance().Player->cards) entries.push_back(NewEntry(card));
    Show(std::move(entries));
}

void CardRoster::Show(std::vector<Entry> entries) {
    // The adapter and `_entries` share this one list, which is why later edits to `_entries` need
    // no further `SetItems`.
    _entries = std::make_shared<ObservableList<Entry>>(std::move(entries));
    _list.As<IBindingAdapter>()->SetItems(_entries);
}

void CardRoster::Sort() {
    if (!_list) return;
    std::vector<Entry> entries = Entries();
    // Quality is negated to put the best first, and equal quality goes by rising `configId`:
    // qualities and ids 4/30, 5/20, 5/10 become 5/10, 5/20, 4/30. Copies of the same card keep
    // their order, as the sort is stable.
    std::ranges::stable_sort(
        entries, {}, [](const Entry& entry) { return std::pair(-entry->Card()->quality, entry->Card()->configId); });
    Show(std::move(entries));
    OnSync();
    sorted.Raise();
}

void CardRoster::Update() {
    // The count is a high mark that does not fall: going from 5 visible cells to 6 syncs, but
    // dropping to 5 and returning to 6 does not.
    if (!_list || _list->VisibleItemsCount() <= _listVisibleItemsCount) return;
    _listVisibleItemsCount = _list->VisibleItemsCount();
    OnSync();
}

void CardRoster::OnSync() const {
    for (const auto& cell : _list->GetComponentsInChildren<ListHeroViewFormation>()) cell->SyncAnimation();
}

void CardRoster::OnItemsChanged(const CollectionChange<CardPtr>& change) {
    switch (change.Action) {
        case NotifyCollectionChangedAction::Add:
            Trace("CardItem Add.");
            for (const CardPtr& card : change.NewItems) _entries->Add(NewEntry(card));
            // New entries are appended anywhere and then sorted into place, so listeners hear
            // `sorted` here and not `cardChanged`.
            return Sort();
        case NotifyCollectionChangedAction::Remove:
            Trace("CardItem Remove.");
            for (const CardPtr& card : change.OldItems) {
                // A card without an entry is passed over, since -1 is no valid index.
                if (const int index = IndexOf(*card); index >= 0) _entries->RemoveAt(index);
            }
            // A card that goes leaves the lineup with it, as do the copies that an evolution eats.
            return cardChanged.Raise();
        case NotifyCollectionChangedAction::Replace:
            Trace("CardItem Replace.{0}", change.NewItems.size());
            // A fresh entry, because a cell that is given the one it holds would not draw it again.
            for (const CardPtr& card : change.NewItems) {
                if (const int index = IndexOf(*card); index >= 0) _entries->Set(index, NewEntry(card));
            }
            return cardChanged.Raise();
        case NotifyCollectionChangedAction::Move: return Trace("CardItem Move");
        case NotifyCollectionChangedAction::Reset:
            Trace("CardItem Reset");
            // As a journey ends the cards go all at once, and an entry kept would draw a card that is gone.
            return ListAll();
    }
}

void CardRoster::OnHeroItemClick(const Entry& entry) {
    // The popups that follow can outlive the list, and this roster with it.
    const auto onReturn = [this, list = _list] {
        // The list is checked before anything of this roster is touched, since `Sort` would
        // already read its members.
        if (!list) return;
        Sort();
        detailsReturned.Raise();
    };
    UIManager::Instance().CreateAndShowPanelAsync<PopupHeroCardDetailsView>(
        PopupHeroCardDetailsView::ViewModel(onReturn, entry));
    Trace("卡牌[{0}]被点击->{1}", entry->Id, entry->Name);
}

}  // namespace hx
