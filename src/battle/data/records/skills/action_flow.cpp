/*
 * Fills the parts of an action that come from elsewhere: effect and buff ids from a skill or buff
 * row, the caster's values, and a hook's results.
 */
#include "battle/data/records/skills/action_flow.h"

#include "battle/data/attributes/attribute_component.h"
#include "config/battle/buff_template.h"
#include "config/battle/skill_template.h"

namespace hx {

void ActionFlow::LoadEffects(const SkillTemplateData& skillTemplateData) {
    LoadEffects(skillTemplateData.EffectIds, skillTemplateData.BuffUniqueIds);
}

void ActionFlow::LoadEffects(const BuffTemplateData& buffTemplateData) {
    LoadEffects(buffTemplateData.EffectIds, buffTemplateData.BuffUniqueIds);
}

// Replaces both lists rather than adding to them, so the last load wins.
void ActionFlow::LoadEffects(const IdList& effects, const IdList& buffs) {
    effectIds = effects;
    buffUniqueIds = buffs;
}

// Formulas read these values, so later changes to the caster's HP or shield do not reach the
// action.
void ActionFlow::LoadCapture(const AttributeComponent& attributeComponent) {
    capture.attributeContainer = attributeComponent.attributeContainer;
    capture.hp = attributeComponent.HP;
    capture.shieldPoint = attributeComponent.Shield;
    capture.EarnedMaxShieldPoint = attributeComponent.EarnedMaxShieldPoint;
}

// Everything else, such as the target and damageIsCrit, stays this flow's own.
void ActionFlow::CopyOverride(const ActionFlow& actionFlowOther) {
    finalNum = actionFlowOther.finalNum;
    critFlowNum = actionFlowOther.critFlowNum;
    blockDeath = actionFlowOther.blockDeath;
}

}  // namespace hx
