/*
 * Gives a unit's skills one turn at a time. A request enters through WantTriggerSkill, which
 * either lets the skill fire without a turn, prepares it, or hands it to InsertSkill for the
 * SkillTriggerQueue of its owner. PrepareForNextSkill later moves the head of that queue into
 * wantTriggerSkillId. The alreadyInQueue flag of an ability mirrors its place in the queue, so
 * that asking again does not queue it twice.
 */
#include "battle/data/records/combat_component.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "config/battle/skill_template.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

// Below 0, so AttackRange() falls back to meleeAttackRange, as it also does for the 0 of a
// prepared attack.
constexpr float NOTHING_PREPARED = -1;

}  // namespace

void CombatComponent::UnlockProcessingSkill(int skillId) {
    if (processingSkillId == skillId) processingSkillId = 0;
}

void CombatComponent::ReplaceSkillId(int oldSkillId, int newSkillId) {
    for (int* heldId : {&wantTriggerSkillId, &processingSkillId}) {
        if (*heldId == oldSkillId) *heldId = newSkillId;
    }
}

bool CombatComponent::WantTriggerSkill(const World& world, Entity skillEntity, AbilityComponent& ability) {
    if (!ability.requireTriggerQueue) {
        ability.forceTrigger = true;
        return true;
    }
    if (ability.skillTemplateData().SkillSpellType == SkillSpellType::Initiative) {
        // The cast takes the turn from whichever skill held it; the queue and skillAttackRange
        // stay as they were.
        wantTriggerSkillId = ability.skillUniqueId;
        ability.forceTrigger = true;
        return true;
    }

    if (!IsWantTriggerSkill() || wantTriggerSkillId == ability.skillUniqueId) {
        PrepareForTriggerSkill(ability);
    } else if (!ability.alreadyInQueue) {
        InsertSkill(world, skillEntity, ability);
    }
    // Also true straight after InsertSkill, when the skill has just displaced a prepared attack
    // and no other skill was ahead of it.
    return wantTriggerSkillId == ability.skillUniqueId;
}

// A unit that waits to strike asks for its attack's turn in every frame, and so prepares again what it has prepared.
// Storing the same values would still mark the lines of both records as written, so only a change is stored.
void CombatComponent::PrepareForTriggerSkill(AbilityComponent& ability) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    const float range = skill.IsAttack() ? 0 : skill.TargetSelectData().TriggerDistance;
    if (wantTriggerSkillId != skill.SkillUniqueId) wantTriggerSkillId = skill.SkillUniqueId;
    // Comparing bits skips the store exactly when it would change nothing: 0 and -0 count as
    // different, and a NaN equals itself.
    if (std::bit_cast<uint32_t>(skillAttackRange) != std::bit_cast<uint32_t>(range)) skillAttackRange = range;
    if (ability.alreadyInQueue) ability.alreadyInQueue = false;
}

void CombatComponent::PrepareForNextSkill(const World& world, SkillTriggerQueue& queue) {
    if (queue.skills.empty()) {
        ClearSkillTriggerQueue(queue);
        return;
    }
    PrepareForTriggerSkill(world.Get<AbilityComponent>(queue.skills.front()));
    queue.skills.erase(queue.skills.begin());
}

void CombatComponent::ClearSkillTriggerQueue(SkillTriggerQueue& queue) {
    queue.skills.clear();
    wantTriggerSkillId = 0;
    skillAttackRange = NOTHING_PREPARED;
}

void CombatComponent::InsertSkill(const World& world, Entity skillEntity, AbilityComponent& ability) {
    SkillTriggerQueue& queue = world.Get<SkillTriggerQueue>(ability.ownerEntity);
    if (ability.skillTemplateData().IsAttack()) {
        queue.skills.push_back(skillEntity);
        ability.alreadyInQueue = true;
        return;
    }

    // An attack that is prepared but has not begun gives its turn up and queues again.
    const bool preemptsAttack = !isProcessingSkill() && WantTriggerSkillIsAttack();
    if (preemptsAttack) {
        // The attack goes in first, so that the insertion below finds it and puts the skill ahead
        // of it.
        const Entity attack = world.Get<AbilityManagerComponent>(ability.ownerEntity).attackAbilityEntity;
        queue.skills.push_back(attack);
        world.Get<AbilityComponent>(attack).alreadyInQueue = true;
    }
    _InsertSkillBeforeAttack(world, queue, skillEntity, ability);
    // With attack A prepared and an empty queue, skill S makes the queue [A], then [S, A]; S is
    // then prepared and [A] remains.
    if (preemptsAttack) PrepareForNextSkill(world, queue);
}

void CombatComponent::_InsertSkillBeforeAttack(const World& world, SkillTriggerQueue& queue, Entity skillEntity,
                                               AbilityComponent& ability) {
    const auto isAttack = [&world](Entity queued) {
        return world.Get<AbilityComponent>(queued).skillTemplateData().IsAttack();
    };
    std::vector<Entity>& skills = queue.skills;
    const auto lastAttack = std::find_if(skills.rbegin(), skills.rend(), isAttack);
    // The base of a reverse iterator lies one past its element, so one step back is the attack
    // itself. Inserting there keeps earlier skills first: [S, A] becomes [S, T, A].
    const auto place = lastAttack == skills.rend() ? skills.end() : std::prev(lastAttack.base());
    skills.insert(place, skillEntity);
    ability.alreadyInQueue = true;
}

}  // namespace hx
