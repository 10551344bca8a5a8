/*
 * Shows the player's items in slot grids and opens a details panel for a tapped one. The host's
 * `ViewModel` starts it: each grid gets a list of slots, padded with empty ones, and the relic and
 * consumable lists then follow the player's collections through stored connections. Two flags,
 * `_isBackpackOpen` and `_isShowItemDetails`, hold the state, and the details count as shown only
 * when both are set. Code that changes a flag must then call `SetBackpackStatus` or
 * `HideItemDetails`, which bring the widgets and touch catchers into line.
 */
#include "screens/cards/items/backpack_view.h"

#include "app/base/logging/log_manager.h"
#include "app/util/extension_transform.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "player/me.h"
#include "screens/cards/items/item_details_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/binding/binding_adapter.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BackpackView>();

constexpr int HORIZONTAL_CAPACITY = 20;
constexpr int VERTICAL_CAPACITY = 25;

// Checks the level first to save the formatting; the arguments themselves are evaluated either
// way.
void Trace(std::string_view format, const auto&... arguments) {
    if (LOG.IsDebugEnabled()) LOG.DebugFormat(format, arguments...);
}

// The catcher's object stays active. Only its image stops taking touches, which then reach what
// lies beneath.
void SetCatching(const Ref<Button>& catcher, bool isCatching) {
    Extension::SetRaycastTarget(catcher->GetComponent<Image>(), isCatching);
}

/// Goes by the items' own ids: a slot's `Id` is set only once a cell has shown it.
std::shared_ptr<ListItemView::ViewModel> SlotOf(const ListItemListView::List& slots, const ItemInfo& item) {
    // Empty slots hold a null item and are passed over. The result is null when no slot holds the
    // id.
    for (const auto& slot : slots) {
        if (slot->Model->Value() && slot->Model->Value()->id == item.id) return slot;
    }
    return nullptr;
}

// The code sits on the item only while `ForceValue` runs, so that whatever reacts to the new value
// can read the reason for it. It is zero again afterwards, so a later redraw doesn't take the item
// for freshly placed.
void PutInSlot(ListItemView::ViewModel& slot, const ItemPtr& item, int code) {
    item->code = code;
    slot.Model->ForceValue(item);
    item->code = 0;
    slot.IsEmptySlot = false;
}

}  // namespace

REGISTER_COMPONENT(BackpackView);

void BackpackView::Describe(Fields& fields) {
    fields("listRemainsView", listRemainsView)("listConsumablesView", listConsumablesView);
    fields("listTrophyView", listTrophyView)("viewItemDetails", viewItemDetails);
    fields("btnBackpackBlock", btnBackpackBlock)("btnBackpackDetailBlock", btnBackpackDetailBlock);
    fields("btnBackpackListBlock", btnBackpackListBlock)("objMask", objMask);
    fields("btnBag", btnBag)("objBagNormal", objBagNormal)("objBagOpen", objBagOpen)("redDot", redDot);
    fields("cgBackpackView", cgBackpackView)("cgDetailsView", cgDetailsView);
    fields("showDetailPanel", showDetailPanel)("showPanel", showPanel);
    fields("tglRemains", tglRemains)("tglConsumables", tglConsumables)("tglTrophy", tglTrophy);
}

void BackpackView::Awake() {
    btnBag->onClick.Connect(*this, &BackpackView::OnClickBackpack);
    btnBackpackBlock->onClick.Connect(*this, &BackpackView::OnClickBackpack);
    btnBackpackDetailBlock->onClick.Connect(*this, &BackpackView::OnClickDetailOutBlock);
    btnBackpackListBlock->onClick.Connect(*this, &BackpackView::OnClickDetailOutBlock);
    for (const Ref<Toggle>& tab : {tglRemains, tglConsumables, tglTrophy}) {
        if (tab) tab->onValueChanged.Connect(*this, &BackpackView::OnToggleValueChanged);
    }
    // With data already set, `SetBackpackStatus` has put the catchers right, and switching them
    // off here would undo that for a bag that starts open.
    if (!Data()) InitView();
}

void BackpackView::InitView() {
    for (const Ref<Button>& catcher : {btnBackpackBlock, btnBackpackDetailBlock, btnBackpackListBlock}) {
        SetCatching(catcher, false);
    }
}

bool BackpackView::HasNew(bool isContainConsumable) {
    const PlayerInfo& player = *Me::Instance().Player;
    const auto holdsNew = [](const auto& bag) { return std::ranges::any_of(bag->items->Items(), &ItemInfo::isNew); };
    return holdsNew(player.backpackRemains) || (isContainConsumable && holdsNew(player.backpackConsumables));
}

// Data of another type, or none, leaves the bag as it was. Otherwise the bag starts closed unless
// the host wants it always open.
void BackpackView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    _options = *model;
    _isBackpackOpen = model->IsAlwaysOpenBag;
    InitBackpack();
}

void BackpackView::InitBackpack() {
    const PlayerInfo& player = *Me::Instance().Player;
    // Must be set before the grids are filled, because `FillGrid` pads up to it.
    _capacity = listRemainsView->IsHorizontal() ? HORIZONTAL_CAPACITY : VERTICAL_CAPACITY;
    SetBackpackStatus();
    // Storing the new connection drops the one from an earlier `ViewModel`, so the old slots stop
    // following the items.
    _relicsChanged = BindGrid(*listRemainsView, *player.backpackRemains->items);
    _consumablesChanged = BindGrid(*listConsumablesView, *player.backpackConsumables->items);
    tglRemains->SetIsOn(true);
    tglConsumables->SetIsOn(false);
    widget::SetShown(tglConsumables, false);
    if (tglTrophy) InitTrophies();
    widget::SetShown(redDot, HasNew(false));
}

// The handler shares ownership of the slots, so it edits the same list that the grid shows. It
// takes the grid by reference and therefore does nothing once the view is destroyed.
Connection BackpackView::BindGrid(GridViewBindingAdapter& grid, ObservableList<ItemPtr>& items) {
    const auto slots = FillGrid(grid, items.Items(), true);
    return items.CollectionChanged.Connect([this, slots, &grid](const CollectionChange<ItemPtr>& change) {
        if (!IsDestroyed()) OnItemsChanged(*slots, grid.MaxCellsPerGroup(), change);
    });
}

// Builds a snapshot: nothing is connected, so later drops appear only when the data is set again.
// Trophies can't be dragged.
void BackpackView::InitTrophies() {
    tglTrophy->SetIsOn(false);
    const PlayerInfo& player = *Me::Instance().Player;
    std::vector<ItemPtr> trophies;
    // The coins are a number and not an item, so one is made up for them. With 250 coins the first
    // trophy has a count of 250 and the equipment follows; with none there is no coin slot.
    if (player.dropCoin->Value() > 0) {
        const ItemPtr coins = trophies.emplace_back(std::make_shared<ItemInfo>());
        coins->configId = static_cast<int>(PropertyResourceType::Coin);
        coins->type = ListItemView::TYPE_COIN_TROPHY;
        coins->count = player.dropCoin->Value();
    }
    std::ranges::copy(player.backpckDropEquipments->items->Items(), std::back_inserter(trophies));
    FillGrid(*listTrophyView, trophies, false);
}

std::shared_ptr<BackpackView::Slots> BackpackView::FillGrid(GridViewBindingAdapter& grid,
                                                            const std::vector<ItemPtr>& items, bool canDrag) {
    const auto slots = std::make_shared<Slots>();
    for (const ItemPtr& item : items) AddItem(*slots, item, false, canDrag);
    // Only a grid that has reached the capacity needs its last row completed. With a capacity of
    // 20 and rows of 5, 22 items get 3 empty slots and end at 25, while 3 items skip this and are
    // padded to 20 below.
    if (slots->Count() >= _capacity) FillEmptySlot(*slots, grid.MaxCellsPerGroup());
    while (slots->Count() < _capacity) AddItem(*slots, nullptr, false, true);
    grid.SetItems(slots);
    return slots;
}

void BackpackView::AddItem(Slots& slots, const ItemPtr& item, bool isInsert, bool isEnableItemDrag) {
    // A new item takes the first empty slot, so the grid grows only when none is left.
    if (isInsert) {
        const auto empty = std::ranges::find_if(slots.Items(), &ListItemView::ViewModel::IsEmptySlot);
        if (empty != slots.Items().end()) return PutInSlot(**empty, item, ListItemView::CODE_SLOT_FILLED);
    }
    const auto slot =
        std::make_shared<ListItemView::ViewModel>(std::bind_front(&BackpackView::OnItemClick, this), item);
    slot->IsEmptySlot = !item;
    // Both the grid and the host must allow dragging. Padding is created as draggable because an
    // item may later move into that very slot, and `PutInSlot` doesn't touch this flag.
    slot->IsEnableDrag = isEnableItemDrag && _options.IsEnableItemDrag;
    slots.Add(slot);
}

void BackpackView::FillEmptySlot(Slots& slots, int maxCount) {
    while (maxCount > 0 && slots.Count() % maxCount != 0) AddItem(slots, nullptr, false, true);
}

// Repeats a change of the player's collection on the slots, so the grid needn't be rebuilt. Slots
// are found by item id, not by the change's index, since the two orders may differ.
void BackpackView::OnItemsChanged(Slots& slots, int maxCount, const CollectionChange<ItemPtr>& change) {
    switch (change.Action) {
        case NotifyCollectionChangedAction::Add:
            Trace("Item Add.{0}", change.NewItems.size());
            for (const ItemPtr& item : change.NewItems) AddItem(slots, item, true, true);
            return FillEmptySlot(slots, maxCount);
        case NotifyCollectionChangedAction::Remove:
            Trace("Item Remove.{0}", change.OldItems.size());
            // The slot itself goes, so those behind it move up. With 20 slots in rows of 5, 19
            // remain and one empty slot is added at the end.
            for (const ItemPtr& item : change.OldItems) slots.Remove(SlotOf(slots, *item));
            return FillEmptySlot(slots, maxCount);
        case NotifyCollectionChangedAction::Replace:
            Trace("Item Replace.{0}", change.NewItems.size());
            for (const ItemPtr& item : change.NewItems) {
                // A replacement whose id no slot holds changes nothing.
                if (const auto slot = SlotOf(slots, *item)) PutInSlot(*slot, item, ListItemView::CODE_REPLACED);
            }
            return;
        case NotifyCollectionChangedAction::Move: return Trace("Item Move");
        case NotifyCollectionChangedAction::Reset: return Trace("Item Reset");
    }
}

// Works as a toggle: a first tap on an item shows its details, a second one hides them, and a tap
// on another item swaps the content.
void BackpackView::OnItemClick(const std::shared_ptr<ListItemView::ViewModel>& item) {
    const auto shown = viewItemDetails->Data().As<ItemDetailsView::ViewModel>();
    if (!item || (_isShowItemDetails && shown && shown->ListItemViewModel->Id == item->Id)) {
        HideItemDetails(true);
        return;
    }
    Me::Instance().ViewItem(item->Id, item->Template);
    // The content is set before the panel is shown, so it doesn't open with the previous item. The
    // callback lets the panel close itself.
    viewItemDetails->SetData(ItemDetailsView::ViewModel([this](const ViewData&) { HideItemDetails(true); }, item));
    HideItemDetails(false);
    Trace("道具[{0}]被点击", item->Id);
}

void BackpackView::OnToggleValueChanged(bool isOn) {
    Trace("isOn: {0}", isOn);
    // The details belong to an item of the tab being left.
    HideItemDetails(true);
}

// The bag's button and the catcher behind the bag both end here, so an always open bag ignores
// both.
void BackpackView::OnClickBackpack() {
    if (_options.IsAlwaysOpenBag) return;
    _isBackpackOpen = !_isBackpackOpen;
    if (!_isBackpackOpen) {
        // The flag has already changed, so `AreDetailsShown` is false throughout this call. The
        // red dot is also worked out anew, as items may have been looked at meanwhile.
        HideItemDetails(true);
        widget::SetShown(redDot, HasNew(false));
    }
    SetBackpackStatus();
}

// Derives every widget from the flags and changes no state itself. Without `showPanel` the bag
// switches without an animation.
void BackpackView::SetBackpackStatus() const {
    if (showPanel && _isBackpackOpen) showPanel->PlayForward();
    if (showPanel && !_isBackpackOpen) showPanel->PlayBackwards();
    widget::SetShown(objBagNormal, !_isBackpackOpen);
    widget::SetShown(objBagOpen, _isBackpackOpen);
    cgBackpackView->SetBlocksRaycasts(_isBackpackOpen);
    widget::SetShown(objMask, _isBackpackOpen && _options.IsShowMask);
    SetCatching(btnBackpackBlock, _isBackpackOpen);
    SetCatching(btnBackpackDetailBlock, AreDetailsShown());
    SetCatching(btnBackpackListBlock, AreDetailsShown());
}

// Callers drop the task, so nobody waits for the animation. Touches are therefore switched at
// once, before it plays, and a closing panel no longer takes taps.
Task<> BackpackView::HideItemDetails(bool isHideDetailPnl) {
    _isShowItemDetails = !isHideDetailPnl;
    cgDetailsView->SetBlocksRaycasts(AreDetailsShown());
    cgDetailsView->SetInteractable(AreDetailsShown());
    SetCatching(btnBackpackDetailBlock, AreDetailsShown());
    SetCatching(btnBackpackListBlock, AreDetailsShown());

    if (showDetailPanel && AreDetailsShown()) {
        // Rewound so that the animation plays again when another item is tapped while the panel is
        // already open.
        showDetailPanel->Rewind();
        showDetailPanel->PlayForward();
    } else if (showDetailPanel) {
        showDetailPanel->PlayBackwards();
        co_await Wait(showDetailPanel->Duration());
        // Much can happen during the wait. If another item was tapped meanwhile, going on would
        // clear the details that have just been opened.
        if (IsDestroyed() || AreDetailsShown()) co_return;
    }
    widget::SetOpaque(cgDetailsView, AreDetailsShown());
    // Cleared last, so that the content stays visible while the panel moves out.
    if (isHideDetailPnl) viewItemDetails->SetData(nullptr);
}

}  // namespace hx
