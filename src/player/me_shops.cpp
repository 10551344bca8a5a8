/*
 * Keeps shop offers as texts of the form group|offer|P0, whose last part becomes P1 once the offer
 * is bought. Restocking, buying and removing all read that text by its bars, so they depend on the
 * one format.
 */
#include "config/journey/shop_event_template.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "player/me.h"

namespace hx {

void Me::NewRandomShopEvent(int groupId, const std::vector<ShopEventTemplateExt*>& shopEventTemplates) {
    if (!Player->shopEvents) Player->shopEvents = NewList<std::string>();
    // Without this, the group's old offers would stay beside the new ones.
    RemoveShopEventsRandomItem(groupId);
    for (const auto* offer : shopEventTemplates)
        Player->shopEvents->Add(Format("{0}|{1}|P0", offer->GroupId, offer->Id));
    Save(true);
}

void Me::PurchaseRandomShopEvent(int groupId, int shopEventId) {
    if (!Player->shopEvents) throw Error("Offer {0} was bought before any shop opened", shopEventId);

    const std::string offer = Format("{0}|{1}|", groupId, shopEventId);
    ObservableList<std::string>& entries = *Player->shopEvents;
    for (int index = 0; index < entries.Count(); ++index) {
        // For group 3 and offer 12 the prefix is "3|12|", and "3|12|P0" has its last bar at index
        // 4, one less than the prefix's length. The closing bar keeps offer 1 from matching offer
        // 12.
        const bool isOffer = entries[index].starts_with(offer) && entries[index].rfind('|') == offer.size() - 1;
        if (isOffer) entries.Set(index, offer + "P1");
    }
}

void Me::RemoveShopEventsRandomItem(int groupId) {
    if (!Player->shopEvents) return;
    ObservableList<std::string>& entries = *Player->shopEvents;
    // A negative group stands for all groups.
    if (groupId < 0) {
        entries.Clear();
        return;
    }

    const std::string group = std::to_string(groupId);
    // Runs backwards, so a removal does not shift entries still to be checked.
    for (int index = entries.Count() - 1; index >= 0; --index) {
        // Compares the whole text before the first bar, so group 1 leaves group 12 alone.
        if (entries[index].substr(0, entries[index].find('|')) == group) entries.RemoveAt(index);
    }
}

void Me::ResetShopEventsRandomItems(int groupId) {
    RemoveShopEventsRandomItem(groupId);
    Save(true);
}

void Me::AddShopRefreshCount() { ++Player->shopRefreshCount; }

void Me::ClearShopRefreshCount() { Player->shopRefreshCount = 0; }

}  // namespace hx
