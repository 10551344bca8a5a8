/*
 * Bakes one effect row. The formula column is stored in three forms, as a float, as an integer and
 * compiled, so that a reader can take the one that suits the effect type.
 */
#include "config/battle/skill_effect_template.h"

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"
#include "engine/core/text_utils.h"

namespace hx {

void SkillEffectTemplate::Describe(Fields& fields) {
    fields("SkillEffectId", SkillEffectId);
    fields("EffectType", EffectType);
    fields("SummonIds", SummonIds);
    fields("Expression", Expression);
    fields("DamageType", DamageType);
    fields("ExtraDamageTypes", ExtraDamageTypes);
    fields("EffectAssetPath", EffectAssetPath);
    fields("EffectBoneType", EffectBoneType);
}

SkillEffectTemplateData SkillEffectTemplateData::Bake(const SkillEffectTemplate& row) {
    SkillEffectTemplateData data;
    data.DamageType = row.DamageType;
    data.EffectType = row.EffectType;
    data.SkillEffectId = row.SkillEffectId;

    const RowBaker baker("SkillEffect", row.SkillEffectId);
    data.SummonIds = baker.List(row.SummonIds);
    // "12" gives 12 in both numbers, while "2.5" gives 2.5 here and 0 as an integer. A real
    // formula gives 0 in both, so 0 alone does not tell a constant from a formula.
    data.ExpressionAsFloat = ParseFloat(row.Expression).value_or(0);
    data.ExpressionAsInt = ParseInt(row.Expression).value_or(0);
    data.expressionParserReference = CompileFormula(row.Expression);
    data.ExtraDamageTypes = baker.List(row.ExtraDamageTypes);
    data.EffectAssetPath = baker.Path(row.EffectAssetPath);
    // Without a visual there is nothing to attach, and the bone stays at value 0 whatever the row
    // says.
    if (!row.EffectAssetPath.empty()) data.EffectBoneType = row.EffectBoneType;
    return data;
}

}  // namespace hx
