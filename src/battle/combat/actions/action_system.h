#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "battle/combat/actions/damage_numbers.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/skills/target_list.h"
#include "config/battle/template_asset.h"
#include "engine/ecs/system.h"

namespace hx {

class BattleStatistics;

struct ActionFlow;
struct BuffTemplateData;
struct EffectUse;
struct TargetSelectTemplateData;

/// Resolves the flows that skills, bullets and buffs have queued: each applies its effects and then its buffs, and sees
/// what the flows before it did.
///
/// Hits, heals and deaths fire action points, whose listeners apply effects in turn, so the rules here call one another
/// in depth. Effects that fire none are plain functions in battle/combat/effects. A flow can outlive
/// its caster, bullet or target: one that is gone counts as dead, and the step that needs it is skipped.
class ActionSystem final : public System {
public:
    /// How deep listeners may fire further action points.
    static constexpr int MAX_HOOK_DEPTH = 8;

    /// Drops the damage numbers that wait to be shown.
    static void Reset(World& world);
    static void Reset();

    void OnUpdate() override;

    /// True when the last effect changed numbers of the flow that the action which fired a hook should take over.
    bool DoEffectAndBuff(const IdList& effectIds, const IdList& buffIds, ActionFlow& flow, bool isFireByActionPoint);
    bool DoEffect(int effectId, ActionFlow& flow, bool isFireByActionPoint);

    /// Does nothing for a dead target.
    void AddBuff(int buffUniqueId, const ActionFlow& flow);

    /// Runs the listeners of `self`, or the battle's own for a global type. They may change the flow's numbers.
    void FireActionEvent(ActionPointType type, ActionFlow& flow, Entity self, Entity other);

private:
    /// A skill or a buff that listens to an action point. Its record stays readable if it is removed meanwhile.
    struct Listener {
        Entity entity;
        const AbilityComponent* ability = nullptr;
        BuffComponent* buff = nullptr;
    };

    /// The part of a stack that one call has added, given back when the call ends.
    template <class Item>
    class StackFrame {
    public:
        explicit StackFrame(std::vector<Item>& stack) : begin(stack.size()), _stack(stack) {}
        StackFrame(const StackFrame&) = delete;
        StackFrame& operator=(const StackFrame&) = delete;
        ~StackFrame() { _stack.resize(begin); }

        const size_t begin;

    private:
        std::vector<Item>& _stack;
    };

    void OnCreate() override;

    // action_system.cpp
    void Dispatch(const EffectUse& use, bool isFireByActionPoint);
    void CureFlow(const EffectUse& use) { ApplyCure(use, /*addShield=*/false); }
    /// What exceeds the target's maximum becomes shield.
    void CureAndAddShieldFlow(const EffectUse& use) { ApplyCure(use, /*addShield=*/true); }
    void ApplyCure(const EffectUse& use, bool addShield);
    void StealCurrencyFlow(const EffectUse& use);
    /// The number shown over `unit`, struck or healed by `striker`.
    HurtData NumberOver(Entity unit, Entity striker, HurtData number) const;
    /// The ledger of the fight in progress, which the world holds.
    BattleStatistics& Statistics() const;

    // action_system_damage.cpp
    void DamageFlow(const EffectUse& use, bool isFireByActionPoint);
    void ApplyDamage(const EffectUse& use, bool isFireByActionFlow);
    HurtData MissHit(const EffectUse& use) const;
    HurtData LandHit(const EffectUse& use);
    void Vampire(const ActionFlow& flow, int damage);
    void FeedOwner(const ActionFlow& flow, int amount);
    void ApplyLightningWeather(const ActionFlow& flow);
    void SplatterFlow(const EffectUse& use, bool isFireByActionPoint);
    void LifeStealFlow(const EffectUse& use);
    void ClearShieldPointMakeDamage(const EffectUse& use);

    // action_system_death.cpp
    void DeathFlow(ActionFlow& flow);
    void TransferLethalDamageFlow(ActionFlow& flow);

    // action_system_hooks.cpp
    void FireBothSides(ActionPointType onOwner, ActionPointType onTarget, ActionFlow& flow);
    bool IsRunaway(ActionPointType type);
    void FireActionWithAbility(ActionFlow& flow, Entity self, Entity other, const AbilityComponent& ability);
    void FireActionWithBuff(ActionFlow& flow, Entity self, Entity other, Entity listener, BuffComponent& buff);
    bool TriggerBuffListener(const BuffComponent& buff, ActionFlow& flow, Entity self, Entity other);
    bool FireBuffWithTarget(const BuffTemplateData& row, ActionFlow listenerFlow, Entity target,
                            ActionFlow& firingFlow);
    TargetList GetActionPointTargets(int uniqueId, Entity self, Entity other, const TargetSelectTemplateData& selection,
                                     const ActionFlow& flow) const;

    ComponentLookupContainer _lookup;
    std::optional<DamageNumbers> _numbers;

    /// The listeners and splash victims of all the calls under way, so that nested ones need no lists of their own.
    std::vector<Listener> _listenerStack;
    std::vector<Entity> _victimStack;
    int _hookDepth = 0;

    /// The action points that reached the depth limit in the chain of hooks under way.
    std::bitset<static_cast<size_t>(ActionPointType::Max)> _runawayTypes;
};

}  // namespace hx
