#pragma once

#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/config_single.h"

namespace hx {

/// A type of damage, with its factor against each type of armour.
struct DamRestrainTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "damRestrainsConfig";

    DamageType DamType{};
    std::string IconPath;
    std::string Language;
    double NoArmorDamRate = 0;
    double ClothArmorDamRate = 0;
    double LeatherArmorDamRate = 0;
    double LightArmorDamRate = 0;
    double HeavyArmorDamRate = 0;
    double PlateArmorDamRate = 0;

    void Describe(Fields& fields) override;
};

struct DamRestrainTemplateExt : DamRestrainTemplate {
    std::string Title() const;
};

/// Hands its factors to `BattleDefine` when it is built.
class DamResTrainTemplateManager
    : public ConfigSingleExtend<DamResTrainTemplateManager, DamRestrainTemplateExt, DamageType> {
public:
    static constexpr std::string_view NAME = "DamResTrainTemplateManager";
    static DamageType GetId(const Row& row) { return row.DamType; }

    static HurtDamageCounterType GetCounterType(double rate);

private:
    void OnInitFinish() override;
};

}  // namespace hx
