#pragma once

#include "config/collection/item_enums.h"
#include "config/fixed_list.h"

namespace hx {

/// One result of a drop roll.
struct DropItemData {
    int itemId = 0;
    int count = 0;
    /// The number of piles that `count` falls in.
    int stackSize = 0;
    ItemType itemType = ItemType::Error;

    bool IsEmpty() const { return itemId == 0 && count == 0; }
    bool operator==(const DropItemData&) const = default;
};

using DropItemList = FixedList<DropItemData, 31>;

}  // namespace hx
