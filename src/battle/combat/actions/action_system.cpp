/*
 * Works through the queued flows once per frame while the battle is on. A flow's effect ids are
 * looked up as templates and sent by type to their handlers, and its buffs are added afterwards.
 * The flow is passed by reference all the way, so a handler or a listener that changes its numbers
 * changes what later steps read. Cures and stolen currency are resolved here as well, along with
 * the data for the numbers shown over units. Those numbers are collected in _numbers, which is
 * updated once the flows of the frame are done.
 */
#include "battle/combat/actions/action_system.h"

#include "app/events/battle_events.h"
#include "battle/combat/actions/health.h"
#include "battle/combat/effects/bullet_effects.h"
#include "battle/combat/effects/effect_visuals.h"
#include "battle/combat/effects/movement_effects.h"
#include "battle/combat/effects/summon_effects.h"
#include "battle/combat/effects/unit_effects.h"
#include "battle/combat/loot/loot_ledger.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "player/records/battle_statistics.h"

namespace hx {
namespace {

/// Whether the effect has nothing to do without a unit as its target.
bool NeedsTargetUnit(EffectType type) {
    switch (type) {
        // Error and TransferPositiveBuff pass without a unit so that Dispatch reaches its throw
        // for them, instead of the effect being skipped quietly when the target is gone.
        case EffectType::Error:
        case EffectType::TransferPositiveBuff:
        case EffectType::Summon:
        case EffectType::Illusion:
        case EffectType::CreateBullet:
        case EffectType::SetPositionToTargetPos:
        case EffectType::TransferLethalDamage:
        case EffectType::RemoveBulletRecycleComponentWhenTargetDead: return false;
        // Depends on the order of the enum: types declared after ClearShieldPointMakeDamage run
        // without a target check. Moving a type across that one changes whether it is skipped for
        // a missing target.
        default: return type <= EffectType::ClearShieldPointMakeDamage;
    }
}

// DoEffect passes this answer up, so that the action which fired a hook knows whether to take over
// the listener's numbers. A new effect that rewrites the flow's numbers for that action has to be
// added here.
bool ChangesFlowNumbers(EffectType type) {
    return type == EffectType::ModifyFinalFlowNum || type == EffectType::ModifyCritNum ||
           type == EffectType::TransferLethalDamage;
}

}  // namespace

// Reset and OnUpdate dereference _numbers without a check, so it must be filled here before either
// of them runs.
void ActionSystem::OnCreate() {
    _lookup = ComponentLookupContainer(GetWorld());
    _numbers.emplace(GetWorld());
}

void ActionSystem::Reset(World& world) { world.GetSystem<ActionSystem>()._numbers->Reset(); }

void ActionSystem::OnUpdate() {
    // Outside the battling phase the queues are left in place and the numbers stand still.
    if (GetWorld().Held<BattlePhase>().stateType != BattleStateType::Battling) return;
    World& world = GetWorld();
    _hookDepth = 0;  // an exception may have cut the last chain of hooks short
    world.Each<ActionFlowComponent>([&](Entity carrier, ActionFlowComponent& queue) {
        // Removed first, so that a flow that throws is not met again in every later frame.
        world.Remove<ActionFlowComponent>(carrier);
        // `queue` is still read after its component was removed, so this relies on the world
        // keeping the removed record intact until the visit ends.
        for (ActionFlow& flow : queue.actionFlows) DoEffectAndBuff(flow.effectIds, flow.buffUniqueIds, flow, false);
    });
    // Comes after the flows, so that numbers they produced in this frame are already included.
    _numbers->UpdateShowDamage(world.Singleton<BattleClock>().gameTime);
    _numbers->UpdateShowCure();
}

bool ActionSystem::DoEffectAndBuff(const IdList& effectIds, const IdList& buffIds, ActionFlow& flow,
                                   bool isFireByActionPoint) {
    bool overrideFlowNum = false;
    // Each effect overwrites the answer of the one before. ModifyFinalFlowNum followed by Damage
    // yields false, the reverse order yields true, and an empty list yields false.
    for (const int effectId : effectIds) overrideFlowNum = DoEffect(effectId, flow, isFireByActionPoint);
    for (const int buffUniqueId : buffIds) AddBuff(buffUniqueId, flow);
    return overrideFlowNum;
}

bool ActionSystem::DoEffect(int effectId, ActionFlow& flow, bool isFireByActionPoint) {
    const auto& effect = SkillEffectTemplateAsset::Instance().GetItemTemplate(effectId);
    if (NeedsTargetUnit(effect.EffectType) && !IsUnit(_lookup, flow.targetEntity)) return false;
    Dispatch({_lookup, effect, flow}, isFireByActionPoint);
    // Played after the handler, so the visual uses the flow as the handler left it. Damage and
    // cures choose a default visual themselves when this path is empty, which keeps the two from
    // playing together.
    if (!effect.EffectAssetPath.empty())
        PlayEffectAnimation(_lookup, effect.EffectAssetPath, flow, effect.EffectBoneType);
    return ChangesFlowNumbers(effect.EffectType);
}

void ActionSystem::Dispatch(const EffectUse& use, bool isFireByActionPoint) {
    ActionFlow& flow = use.flow;
    // Handlers return straight from the switch; whatever falls out of it ends in the throw below.
    // Leaving out a default lets compilers that check enum switches point at a type without a
    // case.
    switch (use.effect.EffectType) {
        case EffectType::Error: throw Error("未配置 Effect Type!, SkillEffectId:{0}", use.effect.SkillEffectId);
        case EffectType::Damage: return DamageFlow(use, isFireByActionPoint);
        case EffectType::Cure: return CureFlow(use);
        case EffectType::CureAndAddShield: return CureAndAddShieldFlow(use);
        case EffectType::ModifyFinalFlowNum: return ModifyFlowNum(use);
        case EffectType::ModifyCritNum: return ModifyCritFlowNum(use);
        case EffectType::Taunt: return TauntFlow(use);
        case EffectType::Break: return BreakFlow(use);
        case EffectType::ChangeTarget: return ChangeTargetFlow(use);
        case EffectType::SetAttackCooldownFinish: return SetAttackCooldownFinishFlow(use);
        case EffectType::MinusSkillCooldown: return MinusSkillCooldownFlow(use);
        case EffectType::ForceTriggerSkill: return ForceTriggerSkillFlow(use);
        case EffectType::AddShield: return ShieldFlow(use);
        case EffectType::FillShieldPoint: return FillShieldFlow(use);
        case EffectType::ClearShieldPointMakeDamage: return ClearShieldPointMakeDamage(use);
        case EffectType::DispelNegBuff: return DispelBuffFlow(use, /*isPositive=*/false);
        case EffectType::DispelPosBuff: return DispelBuffFlow(use, /*isPositive=*/true);
        case EffectType::RefreshBuff: return RefreshBuffFlow(use);
        case EffectType::ClearBuffStackCount: return ClearBuffStackCountFlow(use);
        case EffectType::Revive: return ReviveFlow(use);
        case EffectType::LifeSteal: return LifeStealFlow(use);
        case EffectType::TransferLethalDamage: return TransferLethalDamageFlow(flow);
        case EffectType::StealCurrency: return StealCurrencyFlow(use);
        case EffectType::Summon: return SummonFlow(use);
        case EffectType::Illusion: return IllusionFlow(use);
        case EffectType::Blink: return BlinkFlow(use);
        case EffectType::MoveDirectly: return MoveDirectlyFlow(use);
        case EffectType::MoveToSpecialEntity: return MoveToSpecialEntityFlow(use);
        case EffectType::SetPositionToTargetPos: return SetPositionToTargetPosFlow(use);
        case EffectType::BeatBackWhenDead: return BeatBackWhenDeadFlow(use);
        case EffectType::CreateBullet: return CreateBulletFlow(use);
        case EffectType::RemoveBulletRecycleComponentWhenTargetDead:
            return RemoveBulletRecycleComponentWhenTargetDeadFlow(use);
        case EffectType::TransferPositiveBuff: break;
    }
    throw Error("Action System 尚不支持的Effect Type, SkillEffectId: {0}, EffectType: {1}", use.effect.SkillEffectId,
                use.effect.EffectType);
}

void ActionSystem::AddBuff(int buffUniqueId, const ActionFlow& flow) {
    // Effects of the same flow run before its buffs and may just have killed the target.
    if (IsDead(_lookup, flow.targetEntity)) return;
    _lookup.buffManagerLookup[flow.targetEntity].AddBuff(flow.targetEntity, buffUniqueId, flow, _lookup);
}

// Listeners get two chances to change a cure: before its value is computed, and afterwards through
// finalNum. The amount is therefore read back from the flow once the last hook has returned. Hooks
// for attacks fire in addition to the general ones, which run for every cure.
void ActionSystem::ApplyCure(const EffectUse& use, bool addShield) {
    using enum ActionPointType;
    ActionFlow& flow = use.flow;
    if (flow.isAttack()) FireBothSides(MeleeAttackPreCauseCure, MeleeAttackPreReceiveCure, flow);
    flow.finalNum = use.IntValue();
    if (flow.isAttack()) {
        FireBothSides(MeleeAttackPostCauseCure, MeleeAttackPostReceiveCure, flow);
        FireActionEvent(MeleeAttackPostCauseDamageOrCure, flow, flow.ownerEntity, flow.targetEntity);
    }
    FireBothSides(AttackPostCauseCure, AttackPostReceiveCure, flow);

    AttributeComponent& target = _lookup.HealthOf(flow.targetEntity);
    const int amount = flow.finalNum;
    // Must be taken before Heal changes HP. With 90 of 100 HP and a cure of 30, uncapped is 120;
    // once Heal has stopped at 100, the remaining 20 can become shield. The statistics get what
    // Heal reports as gained, while the number shown is the full 30.
    const int uncapped = AddClamped(target.HP, amount);
    const int gained = Heal(target, amount);
    // Camp and id come from the flow, so a caster that is already gone still gets its healing
    // counted.
    if (flow.ownerCampType == UnitCampType::Blue) Statistics().AddHealingOutput(flow.ownerInstId, gained);
    if (amount != 0) {
        _numbers->PushCureNumberToMerge(
            NumberOver(flow.targetEntity, flow.ownerEntity, {.hurtType = HurtType::Cure, .num = amount}));
        if (use.effect.EffectAssetPath.empty())
            PlayEffectAnimation(_lookup, BattleDefine::CureEffectPath, flow, BoneType::Chest);
    }
    if (addShield && uncapped > target.HP) AddShield(target, uncapped - target.HP);
}

void ActionSystem::StealCurrencyFlow(const EffectUse& use) {
    const int amount = use.IntValue();
    GetWorld().Singleton<LootLedger>().AddCurrency(amount);
    // NumberOver is used just for the place above the unit; the rest of its result is dropped.
    const Vec3 position = NumberOver(use.flow.targetEntity, use.flow.ownerEntity, {}).position + VEC_UP;
    _numbers->PlayNumber(BattleDefine::DAMAGE_NUMBER_STEAL_CURRENCY, "果+" + std::to_string(amount), position,
                         /*isCritical=*/false);
    GetWorld().Held<BattleStageLink>().stage->Publish(BattleEventStealCurrency{.currency = amount});
}

BattleStatistics& ActionSystem::Statistics() const { return *GetWorld().Held<BattleStatisticsLink>().statistics; }

// Fills in focus, id and position and leaves the amount and types as the caller set them. The unit
// needs its unit, transform and render records, whereas the striker may be gone and then does not
// count as the hero.
HurtData ActionSystem::NumberOver(Entity unit, Entity striker, HurtData number) const {
    const auto isHero = [&](Entity one) {
        const CombatComponent* combat = _lookup.combatLookup.TryGet(one);
        return combat && combat->isPlayer;
    };
    // The hero's heal on a partner is the band's business: only the hero's hits are its own.
    const bool isOwn = isHero(striker) && number.hurtType != HurtType::Cure;
    // Being the hero's own body comes first. A hero healing itself gives OnHero, a hero hitting an
    // enemy gives Own, and a hero healing a partner gives Aside.
    number.focus = isHero(unit) ? NumberFocus::OnHero : isOwn ? NumberFocus::Own : NumberFocus::Aside;
    number.instId = _lookup.unitLookup[unit].instId;
    number.position = _lookup.transformLookup[unit].position + _lookup.renderDataLookup[unit].hurtNumOffset;
    return number;
}

}  // namespace hx
