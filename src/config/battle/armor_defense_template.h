#pragma once

#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"
#include "config/config_single.h"

namespace hx {

/// A type of armour.
struct ArmorDefenseTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "armorDefensesConfig";

    hx::ArmorType ArmorType{};
    /// The share of damage that it absorbs.
    double DefenseRate = 0;
    std::string IconPath;
    std::string Language;

    void Describe(Fields& fields) override;
};

struct ArmorDefenseTemplateExt : ArmorDefenseTemplate {
    std::string Title() const;
};

/// Hands its rates to `BattleDefine` when it is built.
class ArmorDefenseTemplateManager
    : public ConfigSingleExtend<ArmorDefenseTemplateManager, ArmorDefenseTemplateExt, ArmorType> {
public:
    static constexpr std::string_view NAME = "ArmorDefenseTemplateManager";
    static ArmorType GetId(const Row& row) { return row.ArmorType; }

private:
    void OnInitFinish() override;
};

}  // namespace hx
