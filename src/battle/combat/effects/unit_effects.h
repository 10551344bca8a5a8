#pragma once

#include "battle/combat/effects/effect_use.h"

namespace hx {

// The effects that change a target's shield, skills, mind and buffs. The target must be a unit.

/// These add the effect's whole value to the numbers of a listener's flow, which the firing action takes over.
void ModifyFlowNum(const EffectUse& use);
void ModifyCritFlowNum(const EffectUse& use);

void ShieldFlow(const EffectUse& use);

/// Raises the shield to the effect's value; it never shrinks.
void FillShieldFlow(const EffectUse& use);

/// Marks the target to come back with the effect's value as its share of HP. A living one keeps the mark until it dies.
void ReviveFlow(const EffectUse& use);

/// Breaks the target's skill, unless it is immune to negative buffs.
void BreakFlow(const EffectUse& use);

/// Sets the target on the flow's special unit, or else on the caster.
void ChangeTargetFlow(const EffectUse& use);

/// Breaks the skill, then changes the target.
void TauntFlow(const EffectUse& use);

void SetAttackCooldownFinishFlow(const EffectUse& use);

/// The effect's value names the skill.
void MinusSkillCooldownFlow(const EffectUse& use);
void ForceTriggerSkillFlow(const EffectUse& use);

/// Removes the positive or the negative buffs up to the dispel level that the effect's value gives.
void DispelBuffFlow(const EffectUse& use, bool isPositive);

/// Applies the buff that fired the flow once more.
void RefreshBuffFlow(const EffectUse& use);

/// Sets the buff that the effect names back to one stack.
void ClearBuffStackCountFlow(const EffectUse& use);

}  // namespace hx
