#pragma once

#include "engine/core/fields.h"
#include "player/records/item_info.h"

namespace hx {

/// A bag for one type of item. `T` is `ItemInfo` or `EquipmentInfo`.
template <class T>
struct BackpackInfo {
    using Item = std::shared_ptr<T>;

    explicit BackpackInfo(int itemType = 0) : type(itemType) {}

    void Describe(Fields& fields) { fields("type", type)("items", items); }

    /// Null when the bag is of another type or holds no such item.
    Item GetItem(int64_t id, int itemType) const { return itemType == type ? FindById(*items, id) : nullptr; }

    /// Ignores an item of another type.
    void AddItem(Item itemInfo) {
        if (itemInfo->type == type) items->Add(itemInfo);
    }

    void RemoveItem(int64_t id, int itemType) {
        if (const Item item = GetItem(id, itemType)) items->Remove(item);
    }

    void RemoveItem(Item itemInfo) {
        if (itemInfo->type == type) items->Remove(itemInfo);
    }

    /// One of the `ItemInfo::TYPE_` constants.
    int type;
    SharedList<Item> items = NewList<Item>();
};

}  // namespace hx
