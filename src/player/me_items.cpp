/*
 * Manages the player's bags and the link between an item and the card that carries it. That link
 * is stored twice, as belongTo on the item and as an entry in the card's list, and attaching or
 * detaching has to change both. Partners carry relics up to a limit, while a hero carries a single
 * consumable. The AddItem2Card and RemoveItem2Card overloads work out card type and item type,
 * then pass on to one that does the work.
 */
#include <algorithm>

#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "player/local_id_generate.h"
#include "player/me.h"
#include "player/player_prompts.h"

namespace hx {
namespace {

constexpr int NOT_A_BATTLE_ITEM = -1;

// The cast relies on BattleItemType using the same numbers as the ItemInfo types, since the result
// is passed to Bag.
int CardItemTypeOf(const ItemTemplateExt& item) {
    return static_cast<int>(BattleItemTemplateManager::Instance().Require(item.BattleItemId).Type);
}

bool Refuse(const char* toastId) {
    PlayerPrompts::Toast(toastId);
    return false;
}

// An id of 0 means no owner. The new mark is cleared on detaching as well as on attaching.
void SetOwner(ItemInfo& item, int64_t cardId) {
    item.belongTo = cardId;
    item.isNew = false;
}

}  // namespace

// Every type other than TYPE_RELIC leads to the consumables, so callers must rule out other items
// first.
const SharedList<ItemPtr>& Me::Bag(int type) const {
    return type == ItemInfo::TYPE_RELIC ? Player->backpackRemains->items : Player->backpackConsumables->items;
}

ItemPtr Me::AppendBattleItem(const ItemTemplateExt& item, int count, int64_t belongTo) {
    auto entry = std::make_shared<ItemInfo>();
    entry->id = LocalIDGenerate::GeneratePlayerItemID();
    entry->configId = item.Id;
    entry->count = count;
    entry->isNew = true;
    // This marks the item's side alone; adding it to the card's list is left to the caller. An
    // item created with an owner does not show as new.
    if (belongTo > 0) SetOwner(*entry, belongTo);
    Bag(CardItemTypeOf(item))->Add(entry);
    return entry;
}

// Null does not always mean failure: equipment is stored too, but gives no entry back.
ItemPtr Me::AddItem(const ItemTemplateExt* item, int count, int64_t belongTo) {
    if (!item) return nullptr;
    if (item->Type == ItemType::Equip) AddEquip(item->Id);
    if (item->Type != ItemType::InBattleItem) return nullptr;

    ItemPtr entry = AppendBattleItem(*item, count, belongTo);
    Save();
    return entry;
}

void Me::AddItem(int configId, int count) { AddItem(ItemTemplateManager::Instance().GetItemTemplate(configId), count); }

void Me::AddEquip(int configId) {
    const auto* item = ItemTemplateManager::Instance().GetItemTemplate(configId);
    if (!item || item->Type != ItemType::Equip) return;
    Player->backpackWeapons->items->Add(std::make_shared<EquipmentInfo>(item->Id));
}

ItemPtr Me::GetItem(int64_t id, int type) const { return FindById(*Bag(type), id); }

// A copy of the list that stays as it is when the bag changes, whereas the overload taking a
// template returns the live bag.
std::vector<ItemPtr> Me::GetItems(int type) const { return Snapshot(*Bag(type)); }

std::vector<int> Me::HeldItemIds(int type) const {
    std::vector<int> ids;
    if (!Player) return ids;
    for (const auto& item : *Bag(type)) ids.push_back(item->configId);
    return ids;
}

SharedList<ItemPtr> Me::GetItems(const ItemTemplateExt* item) const {
    return item && item->Type == ItemType::InBattleItem ? Bag(CardItemTypeOf(*item)) : nullptr;
}

// Counts entries and not their count fields, so one entry with a count of 5 adds 1.
int Me::GetItemCount(int configId, int type) const {
    return static_cast<int>(std::ranges::count(*Bag(type), configId, &ItemInfo::configId));
}

void Me::ViewItem(int64_t id, const ItemTemplateExt* item) {
    const SharedList<ItemPtr> bag = GetItems(item);
    ItemPtr entry;
    if (bag) {
        entry = FindById(*bag, id);
    } else if (item && item->Type == ItemType::Equip) {
        entry = FindById(*Player->backpckDropEquipments->items, id);
    }
    // An entry already seen ends here, which spares a refresh and a save each time it is viewed
    // again.
    if (!entry || !entry->isNew) return;

    entry->isNew = false;
    if (bag) UpdateBackpackItemInfo(*bag, entry);
    Save();
}

void Me::UpdateBackpackItemInfo(ObservableList<ItemPtr>& items, ItemPtr itemInfo, bool queryUpdate) {
    RefreshInList(items, itemInfo, queryUpdate);
}

// A type of 0 or less is looked up from the template; a positive one is taken as given. The result
// is also written to the item, except for one that is no battle item, which stays untouched.
int Me::GetCardItemType(ItemInfo& itemInfo, int type) {
    if (type <= 0) {
        const auto& item = ItemTemplateManager::Instance().Require(itemInfo.configId);
        if (item.Type != ItemType::InBattleItem) return NOT_A_BATTLE_ITEM;
        type = CardItemTypeOf(item);
    }
    itemInfo.type = type;
    return type;
}

// Looks at the card's relics, not its consumables. Id 0 gives false, while another unknown id
// throws.
bool Me::ExistItemInCard(int64_t cardId, int64_t itemId) const {
    const CardPtr card = GetCard(cardId, CardInfo::TYPE_PARTNER, true);
    return card && FindById(*card->cardItems, itemId);
}

bool Me::AddItem2Card(int cardType, int64_t cardId, int type, ItemPtr itemInfo) {
    const CardPtr card = GetCard(cardId, cardType, true);
    if (!card) return false;
    if (type == ItemInfo::TYPE_CONSUMABLE && !AttachConsumable(card, cardType, itemInfo)) return false;
    if (type == ItemInfo::TYPE_RELIC && !AttachRelic(card, cardType, itemInfo)) return false;
    Save();
    return true;
}

bool Me::AddItem2Card(int64_t cardId, ItemPtr itemInfo, int type) {
    type = GetCardItemType(*itemInfo, type);
    return type != NOT_A_BATTLE_ITEM && AddItem2Card(GetCardType(cardId), cardId, type, itemInfo);
}

bool Me::AddItem2Card(CardPtr cardInfo, ItemPtr itemInfo, int type) {
    return AddItem2Card(cardInfo->id, std::move(itemInfo), type);
}

bool Me::AttachConsumable(const CardPtr& card, int cardType, const ItemPtr& consumable) {
    if (cardType == CardInfo::TYPE_PARTNER) return Refuse("ui_toast_backpack_partner_cannot_take_consumables");
    if (FindById(*card->consumables, consumable->id)) return false;

    // Whatever the hero carries goes back to the bag before the new consumable is added, or this
    // loop would remove that one too. The snapshot is needed because each removal shortens the
    // list.
    for (const ItemPtr& carried : Snapshot(*card->consumables)) {
        RemoveItem2Card(cardType, card->id, ItemInfo::TYPE_CONSUMABLE, carried);
    }
    SetOwner(*consumable, card->id);
    card->consumables->Add(consumable);
    UpdateBackpackItemInfo(*Bag(ItemInfo::TYPE_CONSUMABLE), consumable);
    return true;
}

bool Me::AttachRelic(const CardPtr& card, int cardType, const ItemPtr& relic) {
    if (cardType != CardInfo::TYPE_PARTNER) return Refuse("ui_toast_backpack_player_cannot_wear_halidom");
    if (FindById(*card->cardItems, relic->id)) return false;
    // Checked before the previous owner loses the relic, so a refusal leaves it where it was.
    if (card->cardItems->Count() >= CardInfo::MAX_RELICS) return Refuse("ui_toast_backpack_halidom_max_range");

    // A relic worn by another card moves over. Detaching resets belongTo to 0, so the new owner
    // must be set after this block.
    if (relic->belongTo > 0) {
        const CardPtr previousOwner = GetCard(relic->belongTo, CardInfo::TYPE_PARTNER, true);
        RemoveItem2Card(previousOwner, relic);
        UpdateCardPackItemInfo(*Player->cards, previousOwner);
    }
    SetOwner(*relic, card->id);
    card->cardItems->Add(relic);
    UpdateBackpackItemInfo(*Bag(ItemInfo::TYPE_RELIC), relic);
    UpdateCardPackItemInfo(*Player->cards, card);
    return true;
}

bool Me::RemoveItem2Card(int cardType, int64_t cardId, int type, ItemPtr itemInfo) {
    const CardPtr card = FindById(CardsOfType(cardType), cardId);
    // A negative type is how GetCardItemType reports an item that is no battle item.
    if (type < 0 || !card) return false;
    // Other types have no list on the card, so there is nothing to detach and the call counts as
    // done.
    if (type != ItemInfo::TYPE_RELIC && type != ItemInfo::TYPE_CONSUMABLE) return true;

    const SharedList<ItemPtr> carried = type == ItemInfo::TYPE_RELIC ? card->cardItems : card->consumables;
    const ItemPtr entry = FindById(*carried, itemInfo->id);
    if (!entry) return false;

    SetOwner(*itemInfo, 0);
    carried->Remove(entry);
    // Neither the card's refresh nor a save happens here; AttachRelic and the overload taking just
    // the item add what they need.
    UpdateBackpackItemInfo(*Bag(type), itemInfo);
    return true;
}

bool Me::RemoveItem2Card(CardPtr cardInfo, ItemPtr itemInfo, int type) {
    return RemoveItem2Card(GetCardType(cardInfo->id), cardInfo->id, GetCardItemType(*itemInfo, type), itemInfo);
}

bool Me::RemoveItem2Card(ItemPtr itemInfo) {
    // The owner has to be read before detaching clears belongTo. An item without an owner has 0
    // there, which gives null and not an exception.
    const CardPtr owner = GetCard(itemInfo->belongTo, CardInfo::TYPE_PARTNER, true);
    if (!owner) return false;

    const bool isRemoved = RemoveItem2Card(owner, itemInfo);
    UpdateCardPackItemInfo(*Player->cards, owner);
    Save();
    return isRemoved;
}

}  // namespace hx
