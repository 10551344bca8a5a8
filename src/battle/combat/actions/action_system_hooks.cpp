/*
 * Runs the skills and buffs that listen to an action point while another action is in progress.
 * FireActionEvent takes a snapshot of the unit's listeners and hands each to the ability path or
 * the buff path, which build a flow of their own, pick targets and apply effects. Results return
 * to the firing action through CopyOverride, so listeners that run later see what earlier ones
 * changed. Effects can fire further events, so the listener stack, the hook depth and the runaway
 * flags are shared by the whole nested chain.
 */
#include "app/base/logging/log_manager.h"
#include "battle/combat/actions/action_system.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/buffs/buff_system.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/action_point_component.h"
#include "config/battle/buff_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/target_select_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ActionSystem>();

bool IsAttackPoint(ActionPointType type) {
    // Both ends are included, so the test depends on the order of the enum: an attack point
    // declared outside this range would not count as one.
    return type >= ActionPointType::AttackPreCauseDamage && type <= ActionPointType::AttackPostReceiveDamage;
}

TargetList Only(Entity entity) { return entity ? TargetList{entity} : TargetList{}; }

TargetList DrawOne(World& world, const TargetList& candidates) {
    // Returning before the draw leaves the battle's random sequence untouched when nobody
    // qualifies. The upper bound of Next is exclusive, so three candidates give an index from 0 to
    // 2.
    if (candidates.empty()) return {};
    return {candidates[BattleRandom(world).Next(0, static_cast<int>(candidates.size()))]};
}

/// The firing action, as if the listening skill's owner had cast it.
ActionFlow AbilityListenerFlow(const ComponentLookupContainer& lookup, const AbilityComponent& ability,
                               ActionFlow flow) {
    // The flow came by value, so the firing action keeps its own owner and skill. What is not
    // replaced below, such as finalNum, still describes the firing action.
    const Entity owner = ability.ownerEntity;
    flow.triggerFromSkillId = ability.skillTemplateData().SkillUniqueId;
    flow.skillType = ability.skillTemplateData().SkillType;
    flow.skillLevel = ability.skillLevel;
    flow.ownerEntity = owner;
    flow.ownerInstId = lookup.unitLookup[owner].instId;
    flow.ownerCampType = lookup.campLookup[owner].camp;
    // Formulas of the listening skill must read its owner's attributes, not those captured for the
    // firing caster.
    flow.LoadCapture(lookup.attributeLookup[owner]);
    return flow;
}

/// The buff's own flow, told about the action that fired it.
ActionFlow BuffListenerFlow(const BuffComponent& buff, const ActionFlow& firing, Entity other) {
    // Whatever is not overwritten below stays as stored in the buff, the owner among it, so
    // effects are credited to the buff's owner and not to the unit that acted.
    ActionFlow flow = buff.actionFlow;
    flow.finalNum = firing.finalNum;
    flow.damageTargetEntity = firing.damageTargetEntity;
    flow.damageIsCrit = firing.damageIsCrit;
    flow.targetEntity = firing.targetEntity;
    flow.triggerFromSkillId = firing.triggerFromSkillId;
    flow.damageType = firing.damageType;
    flow.actionPointOtherEntity = other;
    return flow;
}

bool PassesPreCondition(const ComponentLookupContainer& lookup, const BuffComponent& buff, const ActionFlow& flow) {
    const BuffTemplateData& row = buff.buffTemplateData();
    // The condition is evaluated on the unit the buff's stored flow targets, although the flow
    // passed in carries the target of the firing action.
    return !row.HasPreConditionToTrigger ||
           EvaluateOn(lookup, row.expressionPreTriggerCondition(), flow, buff.actionFlow.targetEntity) != 0;
}

}  // namespace

void ActionSystem::FireBothSides(ActionPointType onOwner, ActionPointType onTarget, ActionFlow& flow) {
    // The owner's side goes first, and both calls share one flow, so listeners on the target see
    // what the owner's listeners changed.
    FireActionEvent(onOwner, flow, flow.ownerEntity, flow.targetEntity);
    FireActionEvent(onTarget, flow, flow.targetEntity, flow.ownerEntity);
}

void ActionSystem::FireActionEvent(ActionPointType type, ActionFlow& flow, Entity self, Entity other) {
    if (!GetWorld().Has<ActionPointComponent>(self)) return;
    const std::vector<Entity>& listeners = ActionPointComponent::Holding(GetWorld(), self, type)->GetListeners(type);
    if (listeners.empty()) return;
    // Cleared only once a listener is known to exist, but before the runaway test, so a skipped
    // attack point clears it too.
    if (IsAttackPoint(type)) flow.canTriggerAttackActionPoint = false;
    if (IsRunaway(type)) return;

    // Listeners add and remove buffs, so they run from a snapshot: one that an earlier listener ends still has its
    // turn.
    const StackFrame snapshot(_listenerStack);
    for (const Entity entity : listeners) {
        _listenerStack.push_back({entity, _lookup.abilityLookup.TryGet(entity), _lookup.buffLookup.TryGet(entity)});
    }
    ++_hookDepth;
    for (size_t index = snapshot.begin; index < _listenerStack.size(); ++index) {
        // Copied rather than referenced, because a listener can fire another event, and its pushes
        // onto the same stack may reallocate the storage.
        const Listener listener = _listenerStack[index];
        if (listener.ability) {
            FireActionWithAbility(flow, self, other, *listener.ability);
        } else if (listener.buff) {
            FireActionWithBuff(flow, self, other, listener.entity, *listener.buff);
        }
    }
    --_hookDepth;
}

// A type that hits the limit stays off for the rest of the chain: listeners with many targets would otherwise fill a
// whole tree of that depth.
bool ActionSystem::IsRunaway(ActionPointType type) {
    const auto bit = static_cast<size_t>(type);
    // Depth 0 means a new chain begins, so types switched off by the previous chain work again.
    if (_hookDepth == 0) _runawayTypes.reset();
    // The flag is tested as well, so each type is logged once per chain, however often it is fired
    // after that.
    if (_hookDepth >= MAX_HOOK_DEPTH && !_runawayTypes[bit]) {
        _runawayTypes.set(bit);
        if (LOG.IsWarnEnabled())
            LOG.WarnFormat("The action point {0} was fired {1} hooks deep, and is skipped", type, _hookDepth);
    }
    return _runawayTypes[bit];
}

// Applies a listening skill at once to its targets. The rate is tested against the firing flow,
// before that flow is rewritten for the skill's owner.
void ActionSystem::FireActionWithAbility(ActionFlow& flow, Entity self, Entity other, const AbilityComponent& ability) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    if (!skill.TriggerData().CanTriggerByRate(*_lookup.world, flow)) return;
    // A skill with a timeline is the ability system's to start.
    if (!skill.Executions.empty() || !IsUnit(_lookup, ability.ownerEntity)) return;

    // One flow serves all targets, so what they do to its numbers adds up.
    ActionFlow listenerFlow = AbilityListenerFlow(_lookup, ability, flow);
    for (const Entity target :
         GetActionPointTargets(skill.SkillUniqueId, self, other, skill.TargetSelectData(), listenerFlow)) {
        listenerFlow.targetEntity = target;
        // The firing flow is touched only when the effects report success; otherwise it keeps the
        // numbers it had.
        if (DoEffectAndBuff(skill.EffectIds, skill.BuffUniqueIds, listenerFlow, true)) flow.CopyOverride(listenerFlow);
    }
}

void ActionSystem::FireActionWithBuff(ActionFlow& flow, Entity self, Entity other, Entity listener,
                                      BuffComponent& buff) {
    flow.buffEntity = listener;
    // While its cooldown runs the buff is passed over entirely, so neither its rate nor its
    // conditions are tested.
    if (buff.lastTriggerCD > 0 || !IsUnit(_lookup, buff.actionFlow.targetEntity)) return;
    if (!TriggerBuffListener(buff, flow, self, other)) return;

    const BuffTemplateData& row = buff.buffTemplateData();
    if (row.DestroyWhenTrigger) BuffSystem::DestroyBuff(_lookup, listener);
    // A template without a cooldown leaves the field alone, so such a buff can trigger again on
    // the next event.
    if (row.TriggerTemplateData().LastTriggerCD > 0) buff.lastTriggerCD = row.TriggerTemplateData().LastTriggerCD;
}

bool ActionSystem::TriggerBuffListener(const BuffComponent& buff, ActionFlow& flow, Entity self, Entity other) {
    const BuffTemplateData& row = buff.buffTemplateData();
    ActionFlow listenerFlow = BuffListenerFlow(buff, flow, other);
    // A buff without effects or buffs of its own still counts as triggered when its precondition
    // holds. That starts its cooldown or destroys it, with no rate test and no target selection.
    if (row.EffectIds.empty() && row.BuffUniqueIds.empty()) return PassesPreCondition(_lookup, buff, listenerFlow);

    // The buff's stored flow knows nothing of the shield or blocked death of the current action,
    // so effects that read or change them need these copies.
    listenerFlow.shieldCustom = flow.shieldCustom;
    listenerFlow.blockDeath = flow.blockDeath;
    if (!row.TriggerTemplateData().CanTriggerByRate(*_lookup.world, listenerFlow) ||
        !PassesPreCondition(_lookup, buff, listenerFlow))
        return false;

    bool hasTriggered = false;
    for (const Entity target :
         GetActionPointTargets(row.BuffUniqueId, self, other, row.TargetSelectTemplateData(), listenerFlow)) {
        // One target that passes is enough to start the cooldown. The |= does not short-circuit,
        // so the remaining targets are still served.
        hasTriggered |= FireBuffWithTarget(row, listenerFlow, target, flow);
    }
    return hasTriggered;
}

// Serves one target. The listener flow comes by value, so each target starts from the same
// numbers, unlike the ability path, where one flow runs through all of them.
bool ActionSystem::FireBuffWithTarget(const BuffTemplateData& row, ActionFlow listenerFlow, Entity target,
                                      ActionFlow& firingFlow) {
    listenerFlow.targetEntity = target;
    if (row.HasConditionToTrigger && (!IsUnit(_lookup, target) || EvaluateOn(_lookup, row.expressionTriggerCondition(),
                                                                             listenerFlow, target) == 0)) {
        return false;
    }
    if (DoEffectAndBuff(row.EffectIds, row.BuffUniqueIds, listenerFlow, true)) firingFlow.CopyOverride(listenerFlow);
    // Passing the condition is what counts as a trigger, even if the effects reported nothing to
    // copy back.
    return true;
}

TargetList ActionSystem::GetActionPointTargets(int uniqueId, Entity self, Entity other,
                                               const TargetSelectTemplateData& selection,
                                               const ActionFlow& flow) const {
    // Camps are relative to the owner in the listener's flow, so "friend" means a friend of the
    // skill's or buff's owner, not of the unit that acted.
    const auto living = [&](UnitCampType camp, bool requireCanBeTarget) {
        return FindAliveInCamp(_lookup, camp, requireCanBeTarget, selection.selectConditionBit);
    };
    switch (selection.SkillTargetSelectType) {
        case SkillTargetSelectType::LowestPercentHPFriend: return Only(FindWeakestInCamp(_lookup, flow.ownerCampType));
        case SkillTargetSelectType::ActionPointAll: return {self, other};
        case SkillTargetSelectType::ActionPointOther: return {other};
        case SkillTargetSelectType::ActionPointSelf: return {self};
        case SkillTargetSelectType::RandomFriend: return DrawOne(*_lookup.world, living(flow.ownerCampType, true));
        case SkillTargetSelectType::RandomEnemy:
            return DrawOne(*_lookup.world, living(UnitCamp::GetEnemyCamp(flow.ownerCampType), true));
        case SkillTargetSelectType::AllFriend: return living(flow.ownerCampType, false);
        case SkillTargetSelectType::BuffOwner: {
            const BuffComponent* buff = _lookup.buffLookup.TryGet(flow.buffEntity);
            // A flow without a live buff yields an empty list, so nothing is applied and no error
            // is raised.
            return Only(buff ? buff->actionFlow.ownerEntity : Entity{});
        }
        default:
            throw Error("行动点触发，尚不支持的触发目标不对 uniqueId: {0} , targetSelectType:{1}", uniqueId,
                        selection.SkillTargetSelectType);
    }
}

}  // namespace hx
