/*
 * Applies effects to the flow's target by changing its shield, target, skills and buffs, or the
 * numbers of the flow itself. Most functions evaluate the effect's formula through `EffectUse` and
 * pass the result to the system that owns the rule. They read the target's components directly, so
 * the target has to be a unit that has them. Reviving is split in two: a mark is left here, and
 * the death system acts on it.
 */
#include "battle/combat/effects/unit_effects.h"

#include <vector>

#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/actions/health.h"
#include "battle/combat/buffs/buff_system.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/revive_component.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"

namespace hx {
namespace {

constexpr float COOLDOWN_SECONDS_SAVED = 1;

using Restack = decltype(&BuffComponent::Refresh);

/// Changes a buff's stack by one of its own rules, and has its attribute rebuilt.
void RestackBuff(const EffectUse& use, Entity buffEntity, int uniqueId, Restack restack) {
    // The buff's rule needs the attributes and combat state of its bearer, so the flow's target
    // must be the unit that carries this buff.
    const Entity target = use.flow.targetEntity;
    BuffComponent& buff = use.lookup.buffLookup[buffEntity];
    (buff.*restack)(buffEntity, uniqueId, use.flow, use.lookup.attributeLookup[target], use.lookup.combatLookup[target],
                    use.lookup);
    // Comes after the restack, so that the rebuild is asked for once the stack has its new count.
    use.lookup.buffManagerLookup[target].MarkUpdateAttributeThisFrame(target, buff.buffTemplateData().TargetAttribute,
                                                                      use.lookup);
}

const AbilityManagerComponent& TargetSkills(const EffectUse& use) {
    return use.lookup.abilityManagerLookup[use.flow.targetEntity];
}

}  // namespace

// The sum is clamped because two large integers could overflow; the critical number below is a
// float and is added plainly.
void ModifyFlowNum(const EffectUse& use) { use.flow.finalNum = AddClamped(use.flow.finalNum, use.IntValue()); }

void ModifyCritFlowNum(const EffectUse& use) { use.flow.critFlowNum += static_cast<float>(use.IntValue()); }

void ShieldFlow(const EffectUse& use) { AddShield(use.lookup.HealthOf(use.flow.targetEntity), use.IntValue()); }

void FillShieldFlow(const EffectUse& use) {
    AttributeComponent& target = use.lookup.HealthOf(use.flow.targetEntity);
    // The formula is evaluated once, so the test and the amount use the same number. A value of
    // 100 on a shield of 30 adds 70; on a shield of 120 it adds nothing.
    const int full = use.IntValue();
    if (full > target.Shield) AddShield(target, AddClamped(full, -target.Shield));
}

void ReviveFlow(const EffectUse& use) {
    const Entity target = use.flow.targetEntity;
    // The first mark stands: a second effect changes neither the share nor the flag.
    if (use.lookup.reviveLookup.Has(target)) return;
    // The flag and the component belong together. The death system holds back loot and decay by
    // the flag, and revives by the component.
    use.lookup.combatLookup[target].isReviving = true;
    use.lookup.world->Add(target, ReviveComponent{use.Value()});
}

void BreakFlow(const EffectUse& use) {
    if (use.lookup.immunityLookup[use.flow.targetEntity].IsImmune()) return;
    AbilitySystem::MayBreakWantedSkill(*use.lookup.world, use.flow.targetEntity, /*force=*/true);
}

void ChangeTargetFlow(const EffectUse& use) {
    const ActionFlow& flow = use.flow;
    use.lookup.combatLookup[flow.targetEntity].targetEntity =
        flow.specialEntity ? flow.specialEntity : flow.ownerEntity;
    UnitBrain& brain = use.lookup.brainLookup[flow.targetEntity];
    // A unit in another state, such as a dead one, keeps that state, though its target has changed
    // all the same.
    if (brain.State() == UnitBrainState::Idle || brain.State() == UnitBrainState::Move)
        brain.SetState(UnitBrainState::Follow);
}

void TauntFlow(const EffectUse& use) {
    // Immunity stops the break alone; the target still changes after it.
    BreakFlow(use);
    ChangeTargetFlow(use);
}

void SetAttackCooldownFinishFlow(const EffectUse& use) {
    AbilitySystem::SetAttackCooldownFinish(*use.lookup.world, TargetSkills(use));
}

void MinusSkillCooldownFlow(const EffectUse& use) {
    AbilitySystem::MinusSkillCooldown(*use.lookup.world, TargetSkills(use), use.IntValue(), COOLDOWN_SECONDS_SAVED);
}

void ForceTriggerSkillFlow(const EffectUse& use) {
    // Takes the number in the row as it stands, whereas the cooldown effect above evaluates the
    // formula.
    AbilitySystem::ForceTriggerSkill(*use.lookup.world, TargetSkills(use), use.effect.ExpressionAsInt);
}

void DispelBuffFlow(const EffectUse& use, bool isPositive) {
    const int level = use.IntValue();
    // A copy, because destroying a buff may change the manager's list during the walk. With a
    // level of 2, buffs of dispel level 1 and 2 go and level 3 stays.
    const std::vector<Entity> buffs = use.lookup.buffManagerLookup[use.flow.targetEntity].allBuffs;
    for (const Entity buffEntity : buffs) {
        const BuffTypeTemplateData& kind = use.lookup.buffLookup[buffEntity].buffTemplateData().BuffTypeTemplateData();
        if (kind.IsPositive == isPositive && kind.DispelLevel <= level) BuffSystem::DestroyBuff(use.lookup, buffEntity);
    }
}

void RefreshBuffFlow(const EffectUse& use) {
    // The buff may have ended since it fired the flow; then there is nothing to refresh.
    const BuffComponent* buff = use.lookup.buffLookup.TryGet(use.flow.buffEntity);
    if (buff) RestackBuff(use, use.flow.buffEntity, buff->buffTemplateData().BuffUniqueId, &BuffComponent::Refresh);
}

void ClearBuffStackCountFlow(const EffectUse& use) {
    const int uniqueId = ToInt(use.effect.ExpressionAsFloat);
    for (const Entity buffEntity : use.lookup.buffManagerLookup[use.flow.targetEntity].allBuffs) {
        if (use.lookup.buffLookup[buffEntity].buffUniqueId == uniqueId) {
            // Stops at the first match, so the live list is not walked any further once the
            // restack has run.
            return RestackBuff(use, buffEntity, uniqueId, &BuffComponent::ClearStackCount);
        }
    }
}

}  // namespace hx
