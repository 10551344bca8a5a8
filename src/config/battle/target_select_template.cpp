/*
 * Bakes a targeting rule: two lists of bit numbers are folded into flag words, and the select type
 * decides whether the skill has to search for targets itself.
 */
#include "config/battle/target_select_template.h"

#include <algorithm>
#include <array>

#include "config/battle/row_baker.h"
#include "engine/core/fields.h"

namespace hx {
namespace {

// These are the exceptions. A select type that is added to the enum but not here counts as one
// that relocates.
constexpr std::array NoNeedRelocateTargetSelectTypes = {
    SkillTargetSelectType::Self,
    SkillTargetSelectType::InitiativeAll,
    SkillTargetSelectType::InitiativeEnemy,
    SkillTargetSelectType::InitiativeFriend,
    SkillTargetSelectType::InitiativeFriendExcludePlayer,
    SkillTargetSelectType::LowestPercentHPFriend,
    SkillTargetSelectType::NearestEnemy,
    SkillTargetSelectType::NoTarget,
};

}  // namespace

void TargetSelectTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("SkillTargetSelectType", SkillTargetSelectType);
    fields("SelectConditions", SelectConditions);
    fields("SkillTargetSelectTrendTypes", SkillTargetSelectTrendTypes);
    fields("MultiTargetCount", MultiTargetCount);
    fields("TriggerDistance", TriggerDistance);
}

TargetSelectTemplateData TargetSelectTemplateData::Bake(const TargetSelectTemplate& row) {
    TargetSelectTemplateData data;
    data.Id = row.Id;
    data.SkillTargetSelectType = row.SkillTargetSelectType;
    data.MultiTargetCount = row.MultiTargetCount;
    data.TriggerDistance = static_cast<float>(row.TriggerDistance);
    // The listed numbers are bit positions, not flag values: `Cloth` (2) and `Heavy` (5) give 4 +
    // 32 = 36. The order in the table and repeated entries make no difference.
    data.SkillTargetSelectTrendType =
        static_cast<hx::SkillTargetSelectTrendType>(BitSet(row.SkillTargetSelectTrendTypes));
    data.NeedRelocateTarget = std::ranges::count(NoNeedRelocateTargetSelectTypes, row.SkillTargetSelectType) == 0;
    // `NotFullHP` gives 2, `FullHP` gives 4 and both give 6. An empty list gives 0, which
    // `hasSelectCondition` reads as no condition.
    data.selectConditionBit = BitSet(row.SelectConditions);
    return data;
}

}  // namespace hx
