/*
 * Pairs the columns of an equipment skill row and its nested entries with their fields, and draws
 * a skill from a row by weight.
 */
#include "config/collection/equip_skill_template.h"

#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/scene/random.h"

namespace hx {

void EquipSkillTemplate::ExAttribute_::Describe(Fields& fields) {
    fields("Attribute", Attribute);
    fields("Num", Num);
}

void EquipSkillTemplate::SkillBox_::Describe(Fields& fields) {
    fields("SkillId", SkillId);
    fields("PW", PW);
}

void EquipSkillTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("ExAttributes", ExAttributes);
    fields("Language", Language);
    fields("SkillBoxs", SkillBoxs);
}

int EquipSkillTemplateManager::GetRandomSkillId(int skillGroupId) {
    const auto& boxes = Require(skillGroupId).SkillBoxs;
    if (boxes.empty()) throw Error("EquipSkill {0} has no skill to draw", skillGroupId);

    int totalWeight = 0;
    for (const auto& box : boxes) totalWeight += box.PW;
    // Weights that are all 0 skip the draw, and the last box is returned.
    const int draw = totalWeight > 0 ? Random::Range(0, totalWeight) : 0;

    int runningSum = 0;
    for (const auto& box : boxes) {
        runningSum += box.PW;
        // With weights 30 and 70, a draw of 29 takes the first box and a draw of 30 the second.
        if (runningSum > draw) return box.SkillId;
    }
    return boxes.back().SkillId;
}

}  // namespace hx
