#pragma once

#include <string>

#include "battle/base/attributes/battle_attribute.h"
#include "player/records/item_info.h"

namespace hx {

/// A weapon or a piece of armour, with the attribute and the skill that were rolled for it.
struct EquipmentInfo final : ItemInfo {
    static constexpr int FILED_WEAPON = 1;
    static constexpr int FILED_ARMOR = 2;

    EquipmentInfo();
    /// Rolls a new piece of that equipment row, under a random id.
    explicit EquipmentInfo(int genConfigId);

    /// The stock piece of a slot: worn, and neither to be sold nor taken off.
    static EquipmentPtr GetDefault(int filed);

    void Describe(Fields& fields);

    using ItemInfo::Update;
    /// Also takes over the attribute and the skill.
    void Update(const EquipmentInfo& info);
    /// A copy without `filed`, `order` and `interactable`.
    ItemPtr Clone() const override;

    /// The name of the rolled attribute's type.
    std::string attribute() const;
    float attributeValue() const;
    /// One line for each member, for debugging.
    std::string Log() const;

    /// The slot: `FILED_WEAPON` or `FILED_ARMOR`.
    int filed = 0;
    /// Sort order.
    int order = 0;
    bool isEquiped = false;
    /// May be sold or taken off.
    bool interactable = true;
    BattleAttribute battleAttribute{};
    /// Weapons only; 0 for none.
    int skillId = 0;
};

}  // namespace hx
