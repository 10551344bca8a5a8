#pragma once

#include <string_view>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// The bit numbers of `EntitySearcherSelectConditionType`, as the table lists them.
enum class SelectConditionBit { NotFullHP = 1, FullHP };

/// The bit numbers of `SkillTargetSelectTrendType`, as the table lists them.
enum class SelectTrendBit { NoArmor = 1, Cloth, Leather, Light, Heavy, Plate, MinHPPercent };

/// How a skill or a buff chooses its targets.
struct TargetSelectTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "TargetSelectsConfig";

    int Id = 0;
    hx::SkillTargetSelectType SkillTargetSelectType{};
    std::vector<SelectConditionBit> SelectConditions;
    std::vector<SelectTrendBit> SkillTargetSelectTrendTypes;
    int MultiTargetCount = 0;
    /// The skill's range.
    double TriggerDistance = 0;

    void Describe(Fields& fields) override;
};

struct TargetSelectTemplateData {
    static constexpr int TARGET_SELECT_ID_SELF = 30000;
    static constexpr int TARGET_SELECT_ID_NO_TARGET = 120000;

    int Id = 0;
    hx::SkillTargetSelectType SkillTargetSelectType{};
    hx::SkillTargetSelectTrendType SkillTargetSelectTrendType{};
    int MultiTargetCount = 0;
    float TriggerDistance = 0;
    /// The skill looks for targets of its own instead of using the unit's current one.
    bool NeedRelocateTarget = false;
    /// Flags of `EntitySearcherSelectConditionType`.
    int selectConditionBit = 0;

    bool hasSelectCondition() const { return selectConditionBit != 0; }

    static TargetSelectTemplateData Bake(const TargetSelectTemplate& row);
};

using TargetSelectTemplateExt = BakedRow<TargetSelectTemplate, TargetSelectTemplateData>;

class TargetSelectTemplateManager : public ConfigSingleExtend<TargetSelectTemplateManager, TargetSelectTemplateExt> {
public:
    static constexpr std::string_view NAME = "TargetSelectTemplateManager";
    static int GetId(const Row& row) { return row.Id; }
};

class TargetSelectTemplateAsset
    : public TemplateAsset<TargetSelectTemplateAsset, TargetSelectTemplateManager, TargetSelectTemplateData> {
public:
    static constexpr std::string_view NAME = "TargetSelectTemplateAsset";
};

}  // namespace hx
