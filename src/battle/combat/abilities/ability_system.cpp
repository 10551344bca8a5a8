/*
 * Walks every skill record once a frame and sorts the enabled ones by how they may fire: forced,
 * by the player, by the unit's own choice, or passively on a timer. Skills that need a turn first
 * ask the owner's combat record for it, then wait for the brain to be in its Attack state, and
 * last check the target before they are triggered. The static functions work on the same records
 * from outside: they change flags and timers that the next update reads, or end runs directly. A
 * skill whose owner has no combat record skips turn, brain and target altogether.
 */
#include "battle/combat/abilities/ability_system.h"

#include <bit>
#include <cstdint>
#include <string_view>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "config/battle/skill_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"

namespace hx {
namespace {

AbilityComponent& RequireAbility(World& world, const AbilityManagerComponent& abilityManager, int skillUniqueId,
                                 std::string_view complaint) {
    const Entity skillEntity = abilityManager.GetSkillEntity(skillUniqueId);
    if (!skillEntity) throw Error(complaint, skillUniqueId);
    return world.Get<AbilityComponent>(skillEntity);
}

// A unit without a shape counts as a point, so distances then run to its position.
float RadiusOf(const World& world, Entity unit) {
    const auto* shape = world.TryGet<AgentShape>(unit);
    return shape != nullptr ? shape->radius : 0;
}

/// Whether the unit has this basic attack prepared already, with nothing else to note: asking for its turn again then
/// changes nothing, and grants it. Most units ask so in every frame while they walk up to their target.
bool HasAttackPrepared(const CombatComponent& combat, const AbilityComponent& ability) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    // The range is compared by its bits, so only +0.0f passes. A value of -0.0f equals zero under
    // == but has its sign bit set, and so takes the full request instead.
    return combat.wantTriggerSkillId == ability.skillUniqueId && ability.requireTriggerQueue &&
           !ability.alreadyInQueue && skill.SkillUniqueId == ability.skillUniqueId && skill.IsAttack() &&
           skill.SkillSpellType != SkillSpellType::Initiative && std::bit_cast<uint32_t>(combat.skillAttackRange) == 0;
}

}  // namespace

bool AbilitySystem::MayBreakWantedSkill(World& world, Entity unit, bool force) {
    const auto& combat = world.Get<CombatComponent>(unit);
    if (!combat.IsWantTriggerSkill()) return true;
    const Entity skillEntity = world.Get<AbilityManagerComponent>(unit).GetSkillEntity(combat.wantTriggerSkillId);
    // A wanted skill whose entity cannot be found holds nothing up; the wanted id is left as it
    // is.
    if (!skillEntity) return true;
    if (!force && !combat.canBreak) return false;
    ResetAbilityTrigger(world, skillEntity, world.Get<AbilityComponent>(skillEntity), true);
    return true;
}

void AbilitySystem::ForceStopAllSkill(World& world, Entity unit) {
    if (const auto* manager = world.TryGet<AbilityManagerComponent>(unit)) {
        for (const auto& entry : manager->abilities) {
            ResetAbilityTrigger(world, entry.abilityEntity, world.Get<AbilityComponent>(entry.abilityEntity), true);
        }
    }
    // This has to follow the loop: ending a queued skill hands the turn to the next one, and
    // emptying the queue first would leave that turn to be prepared after it. It also runs for a
    // unit without a skill manager.
    world.Get<CombatComponent>(unit).ClearSkillTriggerQueue(world.Get<SkillTriggerQueue>(unit));
}

void AbilitySystem::ReEnableAllAbility(World& world, Entity unit) {
    for (const auto& entry : world.Get<AbilityManagerComponent>(unit).abilities) {
        auto& ability = world.Get<AbilityComponent>(entry.abilityEntity);
        const SkillTemplateData& skill = ability.skillTemplateData();
        // With no delay left, the skill tries to fire in the first update that finds it enabled.
        if (ability.triggerType == TriggerType::Delay) ability.delayTime = 0;
        // A skill without trigger data keeps whatever setting it had.
        if (skill.hasTriggerData) ability.enable = skill.TriggerData().EnableAfterRevive;
        // The queue is emptied below, so no skill may go on claiming a place in it.
        ability.alreadyInQueue = false;
    }
    world.Get<CombatComponent>(unit).ClearSkillTriggerQueue(world.Get<SkillTriggerQueue>(unit));
}

void AbilitySystem::SetAttackCooldownFinish(World& world, const AbilityManagerComponent& abilityManager) {
    if (auto* attack = world.TryGet<AbilityComponent>(abilityManager.attackAbilityEntity)) attack->coolDown = 0;
}

void AbilitySystem::MinusSkillCooldown(World& world, const AbilityManagerComponent& abilityManager, int skillUniqueId,
                                       float time) {
    // The result may fall below zero: 3 seconds left minus 5 gives -2. The surplus is not carried
    // over, because the next firing sets the cool-down afresh.
    RequireAbility(world, abilityManager, skillUniqueId, "MinusSkillCooldown 没找到这个技能 id: {0}").coolDown -= time;
}

// This only raises a flag. The skill fires when the update next reaches it, and a disabled skill
// keeps the flag until it is enabled.
void AbilitySystem::ForceTriggerSkill(World& world, const AbilityManagerComponent& abilityManager, int skillUniqueId) {
    RequireAbility(world, abilityManager, skillUniqueId, "ForceTriggerSkill 没找到这个技能 id: {0}").forceTrigger =
        true;
}

bool AbilitySystem::IsInDistance(const World& world, Entity master, const CombatComponent& masterCombat, Entity target,
                                 float distance) {
    // This comes before the target is looked up, so a caster that ignores distance reaches even a
    // target without a transform.
    if (masterCombat.IsIgnoreAttackDistance() || master == target) return true;
    const auto* targetPlace = world.TryGet<LocalTransform>(target);
    if (targetPlace == nullptr) return false;
    // Radii of 0.5 and 0.7 with a distance of 2 give a reach of 3.2. Centres exactly 3.2 apart are
    // out of reach, as the comparison is strict; comparing squares spares the root.
    const float reach = RadiusOf(world, master) + RadiusOf(world, target) + distance;
    return DistanceSquared(targetPlace->position, world.Get<LocalTransform>(master).position) < reach * reach;
}

void AbilitySystem::OnCreate() { _lookup = ComponentLookupContainer(GetWorld()); }

void AbilitySystem::OnUpdate() {
    const float deltaTime = GetWorld().Singleton<BattleClock>().deltaTime;
    // A walk's visit that takes each skill's update inline.
    struct Update {
        AbilitySystem& system;
        float deltaTime;
        [[gnu::always_inline]] void operator()(Entity skillEntity, AbilityComponent& ability) const {
            // A disabled skill stands still: neither its delay nor its cool-down runs.
            if (ability.enable) system.UpdateAbility(skillEntity, ability, deltaTime);
        }
    };
    GetWorld().Each<AbilityComponent>(Update{*this, deltaTime});
}

// Every enabled skill passes here in every frame, most of them basic attacks waiting on their cool-down or on their
// owner's approach, so the walk takes this path inline and calls out only for what happens rarely.
inline void AbilitySystem::UpdateAbility(Entity skillEntity, AbilityComponent& ability, float deltaTime) {
    // Null for a skill that a bullet carries. Nothing that the update does before it hands this on adds or removes it.
    CombatComponent* combat = _lookup.combatLookup.TryGet(ability.ownerEntity);

    // A forced skill fires even for the dead: that is how skills go off at a death.
    if (ability.forceTrigger) return FireForced(skillEntity, ability, combat);
    // Timers of a dead owner's skills stop here. This must stay below the forced case.
    if (combat != nullptr && combat->isDead()) return;

    const SkillTemplateData& skill = ability.skillTemplateData();
    if (skill.SkillUniqueId == 0) ThrowUnconfigured();
    // False without a combat record, so an Initiative or AI skill carried by a bullet fires only
    // when forced. A skill in the middle of its run is not started again.
    const bool hasTurn =
        combat != nullptr && combat->wantTriggerSkillId == ability.skillUniqueId && !ability.isTriggering;
    switch (skill.SkillSpellType) {
        case SkillSpellType::Initiative:
            // Having the turn is enough here; distance, brain and the target's state are not
            // checked.
            if (hasTurn) TriggerSkill(skillEntity, ability);
            break;
        case SkillSpellType::AI:
            if (hasTurn) TryExecuteAbility(skillEntity, ability, combat);
            break;
        case SkillSpellType::Passive: UpdatePassive(skillEntity, ability, combat, deltaTime); break;
        default: break;
    }
}

void AbilitySystem::FireForced(Entity skillEntity, AbilityComponent& ability, CombatComponent* combat) {
    // The answer is ignored: the skill fires whether or not it gets the turn.
    if (combat != nullptr) combat->WantTriggerSkill(GetWorld(), skillEntity, ability);
    // Cleared only after the request, which may itself mark the skill as forced; the other order
    // could make it fire again in every update.
    ability.forceTrigger = false;
    TriggerSkill(skillEntity, ability);
}

void AbilitySystem::ThrowUnconfigured() { throw Error("AbilitySystem, abilityComponent has no skill Config"); }

inline void AbilitySystem::UpdatePassive(Entity skillEntity, AbilityComponent& ability, CombatComponent* combat,
                                         float deltaTime) {
    if (!ability.skillTemplateData().hasTriggerData) ThrowUntriggered(ability);
    switch (ability.triggerType) {
        case TriggerType::Passive: FireOnce(skillEntity, ability, combat); break;
        case TriggerType::Delay:
            ability.delayTime -= deltaTime;
            // With 0.05 left and frames of 0.03, the second frame reaches -0.01 and tries. A
            // refused try leaves the skill enabled, so it tries again in the next frame.
            if (ability.delayTime <= 0 && TryExecuteAbility(skillEntity, ability, combat)) ability.enable = false;
            break;
        case TriggerType::CoolDown:
            // The cool-down also runs while the skill is triggering, but the next line holds back
            // a new try until that run has ended.
            ability.coolDown -= CoolDownRate(ability) * deltaTime;
            if (ability.IsCoolDownFinish() && !ability.isTriggering) TryExecuteAbility(skillEntity, ability, combat);
            break;
        default: break;
    }
}

void AbilitySystem::ThrowUntriggered(const AbilityComponent& ability) {
    throw Error("AbilitySystem, 被动技能但是没有配置触发器, skillUniqueId: {0}", ability.skillUniqueId);
}

void AbilitySystem::FireOnce(Entity skillEntity, AbilityComponent& ability, CombatComponent* combat) {
    if (ability.requireTriggerQueue) {
        UnitBrain* brain = _lookup.brainLookup.TryGet(ability.ownerEntity);
        // The brain is put into Attack directly, without looking for a target or measuring a
        // distance.
        if (brain != nullptr && brain->State() != UnitBrainState::Attack) brain->SetState(UnitBrainState::Attack);
        if (combat != nullptr) combat->WantTriggerSkill(GetWorld(), skillEntity, ability);
    }
    TriggerSkill(skillEntity, ability);
    // Fires once only: the update skips the skill from now on, unless something such as
    // ReEnableAllAbility enables it again.
    ability.enable = false;
}

float AbilitySystem::CoolDownRate(const AbilityComponent& ability) const {
    const AttributeComponent* owner = _lookup.attributeLookup.TryGet(ability.ownerEntity);
    if (owner == nullptr) return 1;
    // The reduction speeds up the clock instead of shortening the time: 0.25 gives a rate of 1.25,
    // so 10 seconds pass in 8. A basic attack runs at the attack speed instead, and at 2 it waits
    // half as long.
    return ability.skillTemplateData().IsAttack() ? owner->FinalAS()
                                                  : 1 + owner->GetFloatValue(AttributeType::SkillCDReduction);
}

// Asking for its turn marks a skill without an animation as forced, so it fires again, unchecked, in the next update.
// The tables are written with that in mind.
inline bool AbilitySystem::TryExecuteAbility(Entity skillEntity, AbilityComponent& ability, CombatComponent* combat) {
    if (combat == nullptr) {
        TriggerSkill(skillEntity, ability);
        return true;
    }
    UnitBrain* brain = _lookup.brainLookup.TryGet(ability.ownerEntity);
    if (brain == nullptr) ThrowBrainless();
    // Most owners ask for their turn while they still walk to their target, and go no further.
    const bool hasTurn =
        HasAttackPrepared(*combat, ability) || combat->WantTriggerSkill(GetWorld(), skillEntity, ability);
    // The turn is requested before the state is checked, so the skill is already prepared when the
    // unit arrives.
    if (!hasTurn || brain->State() != UnitBrainState::Attack) return false;
    return TryStrike(skillEntity, ability, *combat, *brain);
}

void AbilitySystem::ThrowBrainless() { throw Error("Entity has no brain component"); }

bool AbilitySystem::TryStrike(Entity skillEntity, AbilityComponent& ability, const CombatComponent& combat,
                              UnitBrain& brain) {
    if (const CombatComponent* target = _lookup.combatLookup.TryGet(combat.targetEntity)) {
        const bool isAllowed = ability.skillTemplateData().IsAttack() ? combat.CanAttack() : combat.CanUseSkill();
        // A unit that may not act just now keeps its Attack state and tries again, instead of
        // dropping to Idle below.
        if (!isAllowed) return false;
        if (CanReachTarget(ability, combat, *target)) {
            TriggerSkill(skillEntity, ability);
            return true;
        }
    } else if (combat.isProcessingSkill()) {
        // The target is gone, but a skill is still in progress, so the brain is left alone until
        // that ends.
        return false;
    }
    // Reached when the target is out of reach, may not be chosen, or is gone with nothing in
    // progress. Further tries then stop at the state check until the brain is back in Attack.
    brain.SetState(UnitBrainState::Idle);
    return false;
}

bool AbilitySystem::CanReachTarget(const AbilityComponent& ability, const CombatComponent& combat,
                                   const CombatComponent& targetCombat) const {
    const bool isFriend = _lookup.campLookup[combat.targetEntity].camp == _lookup.campLookup[ability.ownerEntity].camp;
    // A friend passes even when it cannot be targeted. Both units need a camp record, since the
    // lookup above does not test for one.
    if (!targetCombat.canBeTarget() && !isFriend) return false;
    const TargetSelectTemplateData& selection = ability.skillTemplateData().TargetSelectData();
    // A trigger distance of zero or less means no limit, not a reach of zero.
    if (selection.SkillTargetSelectType == SkillTargetSelectType::Self || selection.TriggerDistance <= 0) return true;
    return IsInDistance(GetWorld(), ability.ownerEntity, combat, combat.targetEntity, selection.TriggerDistance);
}

}  // namespace hx
