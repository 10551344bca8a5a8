#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// One thing that a skill or a buff does to its target.
struct SkillEffectTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "SkillEffectsConfig";

    int SkillEffectId = 0;
    hx::EffectType EffectType{};
    std::vector<int> SummonIds;
    /// The effect's number: a constant or a formula.
    std::string Expression;
    hx::DamageType DamageType{};
    /// The hit counts as one of these instead when that is better against the target's armour.
    std::vector<hx::DamageType> ExtraDamageTypes;
    /// The visual on the target, and the bone that it follows.
    std::string EffectAssetPath;
    BoneType EffectBoneType{};

    void Describe(Fields& fields) override;
};

struct SkillEffectTemplateData {
    hx::DamageType DamageType{};
    FixedList<hx::DamageType, MAX_BAKED_LIST_SIZE> ExtraDamageTypes;
    hx::EffectType EffectType{};
    ExpressionReference expressionParserReference;
    int SkillEffectId = 0;
    IdList SummonIds;
    std::string_view EffectAssetPath;
    BoneType EffectBoneType{};
    /// Each 0 unless the whole formula is a number of that kind.
    float ExpressionAsFloat = 0;
    int ExpressionAsInt = 0;

    const Expression& ExpressionParser() const { return Follow(expressionParserReference.get()); }

    static SkillEffectTemplateData Bake(const SkillEffectTemplate& row);
};

using SkillEffectTemplateExt = BakedRow<SkillEffectTemplate, SkillEffectTemplateData>;

class SkillEffectTemplateManager : public ConfigSingleExtend<SkillEffectTemplateManager, SkillEffectTemplateExt> {
public:
    static constexpr std::string_view NAME = "SkillEffectTemplateManager";
    static int GetId(const Row& row) { return row.SkillEffectId; }
};

class SkillEffectTemplateAsset
    : public TemplateAsset<SkillEffectTemplateAsset, SkillEffectTemplateManager, SkillEffectTemplateData> {
public:
    static constexpr std::string_view NAME = "SkillEffectTemplateAsset";
};

}  // namespace hx
