#pragma once

#include <array>

#include "battle/base/battle_enums.h"

namespace hx {

/// How much of a hit each armour absorbs, and how strongly each damage type counters each armour. The armour and
/// damage tables fill it as they load; the damage rule reads it. The world holds the one record.
struct ArmorTables {
    static constexpr int ARMOR_TYPE_COUNT = static_cast<int>(ArmorType::END);
    static constexpr int DAMAGE_TYPE_COUNT = static_cast<int>(DamageType::END);

    /// Indexed by `ArmorType`.
    std::array<float, ARMOR_TYPE_COUNT> armorDefenseRate{};
    /// Indexed by `DamageType`, then by `ArmorType`.
    std::array<std::array<float, ARMOR_TYPE_COUNT>, DAMAGE_TYPE_COUNT> armorDamageReduction{};
    std::array<std::array<HurtDamageCounterType, ARMOR_TYPE_COUNT>, DAMAGE_TYPE_COUNT> armorDamageCounterType{};
};

}  // namespace hx
