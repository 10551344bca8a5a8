#pragma once

#include "battle/data/component_lookup_container.h"
#include "battle/data/records/skills/action_flow.h"
#include "engine/ecs/system.h"

namespace hx {

/// Decides, for every skill of every unit, whether it fires in this frame, and starts and ends its run. A skill with a
/// timeline runs as an `ExecutionComponent` on its entity; one without becomes action flows at once.
class AbilitySystem final : public System {
public:
    /// Ends a run, completed or broken: unlocks the caster, gives its next skill the turn and removes the execution.
    static void ResetAbilityTrigger(World& world, Entity skillEntity, AbilityComponent& ability, bool isBreak);

    /// Takes an active skill's power, once, when its run has had an effect.
    static void PayPowerIfDue(World& world, const AbilityComponent& ability, ExecutionComponent& run);

    /// Breaks the skill that the unit has prepared or is running. False when it may not be broken and `force` is off.
    static bool MayBreakWantedSkill(World& world, Entity unit, bool force);
    /// Breaks every skill of the unit and empties its queue.
    static void ForceStopAllSkill(World& world, Entity unit);
    /// Switches a revived unit's skills on or off, as their triggers say.
    static void ReEnableAllAbility(World& world, Entity unit);

    /// Does nothing for a unit without a basic attack.
    static void SetAttackCooldownFinish(World& world, const AbilityManagerComponent& abilityManager);
    /// These throw when the unit lacks the skill.
    static void MinusSkillCooldown(World& world, const AbilityManagerComponent& abilityManager, int skillUniqueId,
                                   float time);
    static void ForceTriggerSkill(World& world, const AbilityManagerComponent& abilityManager, int skillUniqueId);

    /// Whether the gap between the two bodies is less than `distance`. A target that is gone is out of reach.
    static bool IsInDistance(const World& world, Entity master, const CombatComponent& masterCombat, Entity target,
                             float distance);

    /// Requests the ground warning of a skill whose flow names one.
    static void CreateAlertIfNeed(World& world, Entity abilityEntity, const AbilityComponent& ability,
                                  const ActionFlow& flow);

    void OnUpdate() override;

private:
    void OnCreate() override;

    [[gnu::always_inline]] void UpdateAbility(Entity skillEntity, AbilityComponent& ability, float deltaTime);
    // These take the owner's combat record as the update found it: null for a skill that a bullet carries.
    [[gnu::noinline]] void FireForced(Entity skillEntity, AbilityComponent& ability, CombatComponent* combat);
    [[gnu::always_inline]] void UpdatePassive(Entity skillEntity, AbilityComponent& ability, CombatComponent* combat,
                                              float deltaTime);
    void FireOnce(Entity skillEntity, AbilityComponent& ability, CombatComponent* combat);
    float CoolDownRate(const AbilityComponent& ability) const;
    [[gnu::always_inline]] bool TryExecuteAbility(Entity skillEntity, AbilityComponent& ability,
                                                  CombatComponent* combat);
    /// The rest of the try, for an owner that stands ready to attack.
    [[gnu::noinline]] bool TryStrike(Entity skillEntity, AbilityComponent& ability, const CombatComponent& combat,
                                     UnitBrain& brain);
    [[noreturn, gnu::noinline]] static void ThrowUnconfigured();
    [[noreturn, gnu::noinline]] static void ThrowUntriggered(const AbilityComponent& ability);
    [[noreturn, gnu::noinline]] static void ThrowBrainless();
    bool CanReachTarget(const AbilityComponent& ability, const CombatComponent& combat,
                        const CombatComponent& targetCombat) const;

    void TriggerSkill(Entity skillEntity, AbilityComponent& ability);
    void StartExecution(Entity skillEntity, AbilityComponent& ability, ActionFlow& flow);
    void ResolveAtOnce(Entity skillEntity, AbilityComponent& ability, const ActionFlow& flow);
    ActionFlow PrepareActionFlow(Entity skillEntity, const AbilityComponent& ability) const;
    ActionFlow PrepareMountedActionFlow(Entity skillEntity, const AbilityComponent& ability) const;

    ComponentLookupContainer _lookup;
};

}  // namespace hx
