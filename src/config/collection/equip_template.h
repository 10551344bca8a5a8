#pragma once

#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/config_single.h"

namespace hx {

enum class EquipType { None, Weapon, Armor };

/// A weapon or an armour, under the id of its item.
struct EquipTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "equipsConfig";

    int Id = 0;
    EquipType Type{};
    /// The look on the hero: for a weapon, its `WeaponType`.
    int SubType = 0;
    DamageType DamFeatures{};
    ArmorType DefFeatures{};
    int Level = 0;
    /// The group of the equipment attribute table that gives the main attribute.
    int BasicId = 0;
    int EquipSkillId = 0;

    void Describe(Fields& fields) override;
};

class EquipTemplateManager : public ConfigSingleExtend<EquipTemplateManager, EquipTemplate> {
public:
    static constexpr std::string_view NAME = "EquipTemplateManager";
    static int GetId(const Row& row) { return row.Id; }
};

}  // namespace hx
