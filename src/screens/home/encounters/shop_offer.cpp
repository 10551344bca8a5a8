/*
 * Draws a shop offer slot by slot from weighted rows, and reads a remembered offer back from the
 * player's record. Each slot is drawn with the goods already chosen in view, so earlier slots
 * limit later ones.
 */
#include "screens/home/encounters/shop_offer.h"

#include <algorithm>
#include <map>

#include "battle/base/fixed_random.h"
#include "config/journey/shop_event_template.h"
#include "engine/core/text_utils.h"
#include "player/me.h"

namespace hx {
namespace {

using Row = ShopEventTemplateExt;

constexpr int TYPE_RECRUIT = 3;

bool RepeatsSlot(const Row& row, const ShopGoods& previous) {
    return std::ranges::any_of(previous, [&](const Row* old) {
        return old->Group == row.Group && (row.Type == TYPE_RECRUIT ? old->Role == row.Role : old->Item == row.Item);
    });
}

bool IsOnOffer(const Row& row, const ShopGoods& offer) {
    return std::ranges::any_of(offer, [&](const Row* good) {
        // The tests for above 0 keep two partner rows that both have Item 0 from counting as the
        // same item, and likewise for Role.
        return (row.Item > 0 && good->Item == row.Item) || (row.Role > 0 && good->Role == row.Role);
    });
}

/// Gives each row its chance in turn, pass after pass. Null, without drawing, when none could ever be taken.
Row* DrawSlot(const ShopGoods& rows, const ShopGoods& previous, const ShopGoods& offer, FixedRandom& random) {
    int64_t totalWeight = 0;
    for (const Row* row : rows) totalWeight += row->Weights;
    const auto canTake = [&](const Row* row) {
        return row->Weights >= 1 && !RepeatsSlot(*row, previous) && !IsOnOffer(*row, offer);
    };
    // Guarantees that the endless loop below can finish: at least one row has a chance above zero
    // and may be taken.
    if (totalWeight <= 0 || std::ranges::none_of(rows, canTake)) return nullptr;

    while (true) {
        for (Row* row : rows) {
            if (row->Weights < 1) continue;
            const float chance = std::min(static_cast<float>(row->Weights) / static_cast<float>(totalWeight), 1.0f);
            // The chance is rolled before canTake, so excluded rows are rolled for too. Weights 30
            // and 10 give chances of 0.75 and 0.25, the second tried only when the first misses,
            // so row order counts as well as weight.
            if (random.NextProb01(chance) && canTake(row)) return row;
        }
    }
}

}  // namespace

ShopGoods DrawShopOffer(const ShopGoods& stock, const ShopGoods& previous, FixedRandom& random) {
    // The map sorts by Group, which gives the slot order; rows with a Group below 1 belong to no
    // slot.
    std::map<int, ShopGoods> slots;
    for (Row* row : stock) {
        if (row->Group >= 1) slots[row->Group].push_back(row);
    }
    ShopGoods offer;
    for (const auto& [slot, rows] : slots) {
        Row* good = DrawSlot(rows, previous, offer, random);
        // Second try without the previous offer: the slot may repeat itself, but still not what
        // another slot offers now.
        if (!good) good = DrawSlot(rows, {}, offer, random);
        if (good) offer.push_back(good);
    }
    return offer;
}

std::vector<RememberedGood> RecallShopOffer(int groupId) {
    const SharedList<std::string>& memory = Me::Instance().Player->shopEvents;
    if (!memory) return {};

    std::vector<RememberedGood> goods;
    for (const std::string& entry : *memory) {
        const std::vector<std::string_view> parts = Split(entry, '|');
        // An entry reads group, row, state: "2|105|P1" is row 105 of group 2, already bought. A
        // group that is not a number equals no groupId and is passed over too.
        if (parts.size() != 3 || ParseInt(parts[0]) != groupId) continue;
        const std::optional<int> rowId = ParseInt(parts[1]);
        if (Row* row = rowId ? ShopEventTemplateManager::Instance().Get(*rowId) : nullptr) {
            goods.push_back({row, parts[2] == "P1"});
        }
    }
    return goods;
}

}  // namespace hx
