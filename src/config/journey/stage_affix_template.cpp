/*
 * Binds the columns of a fight modifier by name, including a nested list of attribute changes.
 */
#include "config/journey/stage_affix_template.h"

#include "engine/core/fields.h"

namespace hx {

void StageAffixTemplate::DifficultyDegree_::Describe(Fields& fields) {
    fields("Attribute", Attribute);
    fields("Num", Num);
}

void StageAffixTemplate::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Desc", Desc);
    fields("AffixTypeId", AffixTypeId);
    // Each element is an object with its own Describe, so its keys are separate from the row's.
    fields("DifficultyDegrees", DifficultyDegrees);
    fields("MonsterSkills", MonsterSkills);
    fields("EliteSkills", EliteSkills);
    fields("BossSkills", BossSkills);
    fields("AlertTimeReduce", AlertTimeReduce);
    fields("UnlockedAISkillLevel", UnlockedAISkillLevel);
}

}  // namespace hx
