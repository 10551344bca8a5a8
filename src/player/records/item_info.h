#pragma once

#include <cstdint>

#include "player/records/record_fwd.h"

namespace hx {

struct DropItemData;

/// One entry of a backpack. An item that a card carries stays in its backpack: both lists hold the same object.
struct ItemInfo {
    static constexpr int TYPE_RELIC = 1;
    static constexpr int TYPE_CONSUMABLE = 2;
    static constexpr int TYPE_EQUIPMENT = 3;

    ItemInfo() = default;
    ItemInfo(const ItemInfo&) = delete;
    ItemInfo& operator=(const ItemInfo&) = delete;
    virtual ~ItemInfo() = default;

    void Describe(Fields& fields);

    /// Takes over the count, the "new" mark and the owner.
    void Update(const ItemInfo& info);
    /// Takes over the item and the count of a drop.
    void Update(const DropItemData& dropItemData);
    /// A copy without `type`, `isDrop` and `code`.
    virtual ItemPtr Clone() const;

    int64_t id = 0;
    /// Id in the item table.
    int configId = 0;
    /// One of the `TYPE_` constants; 0 for a battle item that no card has carried yet.
    int type = 0;
    int count = 0;
    /// The player has not looked at it yet.
    bool isNew = false;
    /// Id of the card that carries it; 0 when it lies free.
    int64_t belongTo = 0;
    /// Granted by a super evolution.
    bool isDrop = false;
    /// Tells the backpack views, during one refresh, that a slot was replaced (1) or added (2).
    int code = 0;
};

/// Treats all stacks of one item as equal; serves as both hash and equality of an unordered container.
struct ItemInfoComparer {
    static bool Equals(const ItemInfo& left, const ItemInfo& right) { return left.configId == right.configId; }
    static size_t GetHashCode(const ItemInfo& item) { return std::hash<int>()(item.configId); }

    bool operator()(const ItemPtr& left, const ItemPtr& right) const { return Equals(*left, *right); }
    size_t operator()(const ItemPtr& item) const { return GetHashCode(*item); }
};

}  // namespace hx
