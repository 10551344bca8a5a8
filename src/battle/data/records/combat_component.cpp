#include "battle/data/records/combat_component.h"

#include <algorithm>

#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "config/battle/skill_template.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

constexpr float NOTHING_PREPARED = -1;

}  // namespace

void CombatComponent::UnlockProcessingSkill(int skillId) {
    if (processingSkillId == skillId) processingSkillId = 0;
}

void CombatComponent::UnlockImmuneNegativeBuff(int skillId) {
    if (_ImmuneNegativeBuffSkillId == skillId) _ImmuneNegativeBuffSkillId = 0;
}

void CombatComponent::ReplaceSkillId(int oldSkillId, int newSkillId) {
    for (int* heldId : {&wantTriggerSkillId, &processingSkillId, &_ImmuneNegativeBuffSkillId}) {
        if (*heldId == oldSkillId) *heldId = newSkillId;
    }
}

bool CombatComponent::WantTriggerSkill(const World& world, Entity skillEntity, AbilityComponent& ability) {
    if (!ability.requireTriggerQueue) {
        ability.forceTrigger = true;
        return true;
    }
    if (ability.skillTemplateData().SkillSpellType == SkillSpellType::Initiative) {
        wantTriggerSkillId = ability.skillUniqueId;
        ability.forceTrigger = true;
        return true;
    }

    if (!IsWantTriggerSkill() || wantTriggerSkillId == ability.skillUniqueId) {
        PrepareForTriggerSkill(ability);
    } else if (!ability.alreadyInQueue) {
        InsertSkill(world, skillEntity, ability);
    }
    return wantTriggerSkillId == ability.skillUniqueId;
}

void CombatComponent::PrepareForTriggerSkill(AbilityComponent& ability) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    wantTriggerSkillId = skill.SkillUniqueId;
    skillAttackRange = skill.IsAttack() ? 0 : skill.TargetSelectData().TriggerDistance;
    ability.alreadyInQueue = false;
}

void CombatComponent::PrepareForNextSkill(const World& world) {
    if (skillTriggerQueue.empty()) {
        ClearSkillTriggerQueue();
        return;
    }
    PrepareForTriggerSkill(world.Get<AbilityComponent>(skillTriggerQueue.front()));
    skillTriggerQueue.erase(skillTriggerQueue.begin());
}

void CombatComponent::ClearSkillTriggerQueue() {
    skillTriggerQueue.clear();
    wantTriggerSkillId = 0;
    skillAttackRange = NOTHING_PREPARED;
}

void CombatComponent::InsertSkill(const World& world, Entity skillEntity, AbilityComponent& ability) {
    if (ability.skillTemplateData().IsAttack()) {
        skillTriggerQueue.push_back(skillEntity);
        ability.alreadyInQueue = true;
        return;
    }

    // An attack that is prepared but has not begun gives its turn up and queues again.
    const bool preemptsAttack = !isProcessingSkill() && WantTriggerSkillIsAttack();
    if (preemptsAttack) {
        const Entity attack = world.Get<AbilityManagerComponent>(ability.ownerEntity).attackAbilityEntity;
        skillTriggerQueue.push_back(attack);
        world.Get<AbilityComponent>(attack).alreadyInQueue = true;
    }
    _InsertSkillBeforeAttack(world, skillEntity, ability);
    if (preemptsAttack) PrepareForNextSkill(world);
}

void CombatComponent::_InsertSkillBeforeAttack(const World& world, Entity skillEntity, AbilityComponent& ability) {
    const auto isAttack = [&world](Entity queued) {
        return world.Get<AbilityComponent>(queued).skillTemplateData().IsAttack();
    };
    const auto lastAttack = std::find_if(skillTriggerQueue.rbegin(), skillTriggerQueue.rend(), isAttack);
    const auto place = lastAttack == skillTriggerQueue.rend() ? skillTriggerQueue.end() : std::prev(lastAttack.base());
    skillTriggerQueue.insert(place, skillEntity);
    ability.alreadyInQueue = true;
}

}  // namespace hx
