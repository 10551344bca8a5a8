// The half of AbilitySystem that starts and ends the run of a skill.

#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/abilities/skill_retargeting.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/bone_ref_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/power_bar.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/execution_component.h"
#include "battle/data/records/spawn_request.h"
#include "config/battle/alert_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"

namespace hx {
namespace {

constexpr float LINKED_BULLET_FADE_SECONDS = 0.5f;

// Fills in the target for skills that the player does not aim. The target comes from the caster's
// combat record, unless the skill is cast on oneself.
void AimAtCombatTarget(ActionFlow& flow, const SkillTemplateData& skill, const CombatComponent& caster,
                       const ComponentLookupContainer& lookup) {
    const bool targetsSelf = skill.TargetSelectData().SkillTargetSelectType == SkillTargetSelectType::Self;
    flow.targetEntity = targetsSelf ? flow.ownerEntity : caster.targetEntity;
    // Without a transform on the target, the position already in the flow stays.
    if (const LocalTransform* target = lookup.transformLookup.TryGet(flow.targetEntity))
        flow.targetPosition = target->position;

    // Each flag needs both the right kind of attack and the caster's own capability, so a ranged
    // attack never splatters and a melee attack never splits, bounces or penetrates.
    flow.canSplatter = skill.IsMeleeAttack() && caster.CanSplatter();
    flow.canSplit = skill.IsRangedAttack() && caster.CanSplit();
    flow.canBounce = skill.IsRangedAttack() && caster.CanBounce();
    flow.canPenetration = skill.IsRangedAttack() && caster.CanPenetration();
}

// Shared by both ways of preparing a flow. For a bullet's mounted skill it replaces the alert
// copied from the bullet with the skill's own.
void LoadSkill(ActionFlow& flow, const SkillTemplateData& skill) {
    flow.LoadEffects(skill);
    flow.alertId = skill.AlertId;
    flow.alertType = skill.AlertType;
}

void TurnToTarget(AnimationComponent& animation, const ActionFlow& flow) {
    // A target straight above or below has an x of 0, which names no side, so the caster keeps the
    // way it faces. The direction is locked in either case.
    const bool isToOneSide = flow.targetDir.x > 0 || flow.targetDir.x < 0;
    if (flow.targetEntity && isToOneSide) animation.SetFace(flow.targetDir.x > 0);
    animation.LockFaceDir();
}

/// Whether the caster should look around again after the skill. It forgets a target that cannot be attacked any more.
bool ReviewTarget(const World& world, const AbilityComponent& ability, CombatComponent& combat) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    if (skill.SkillSpellType == SkillSpellType::Initiative) return true;
    // Nothing to forget, and no reason to change the brain's state.
    if (!combat.hasTargetEntity()) return false;

    const auto* target = world.TryGet<CombatComponent>(combat.targetEntity);
    if (target == nullptr || !target->canBeTarget()) {
        // Clearing the target here keeps the caster from striking at it again with its next skill.
        combat.targetEntity = {};
        return true;
    }
    if (!combat.CanChangeTarget()) return false;

    const TargetSelectTemplateData& selection = skill.TargetSelectData();
    if (selection.SkillTargetSelectType != SkillTargetSelectType::NearestEnemy) {
        // The friend with the lowest share of health may be another one after each skill, so that
        // choice is always made again. The remaining kinds keep their target.
        return selection.SkillTargetSelectType == SkillTargetSelectType::LowestPercentHPFriend;
    }
    // A ranged caster looks for the nearest enemy anew after every skill; a melee one stays on its
    // target until that leaves the trigger distance.
    return !combat.attackTypeIsMelee() || !AbilitySystem::IsInDistance(world, ability.ownerEntity, combat,
                                                                       combat.targetEntity, selection.TriggerDistance);
}

void ReleaseCaster(World& world, const AbilityComponent& ability, CombatComponent& combat, bool isBreak) {
    const Entity caster = ability.ownerEntity;
    // Done first, while the combat record still describes the skill that is ending. It may also
    // clear the target, before the next skill is prepared.
    const bool changesTarget = ReviewTarget(world, ability, combat);

    // The run may have ended in a phase that forbids breaking; nothing else would allow it again.
    if (combat.processingSkillId == ability.skillUniqueId) combat.canBreak = true;
    // Also called for skills that resolved at once and never took a lock, so both unlocks go by
    // the skill's id.
    combat.UnlockProcessingSkill(ability.skillUniqueId);
    world.Get<NegativeBuffImmunity>(caster).Unlock(ability.skillUniqueId);

    auto* brain = world.TryGet<UnitBrain>(caster);
    // After a completed skill with an unchanged target the brain stays in Attack, so the next
    // strike can follow without a detour through Idle.
    if ((isBreak || changesTarget) && brain != nullptr && brain->State() == UnitBrainState::Attack)
        brain->SetState(UnitBrainState::Idle);

    // Only a skill that goes through the queue hands the turn on. Another passive ending in
    // between must not advance it.
    if (ability.requireTriggerQueue) {
        combat.PrepareForNextSkill(world, world.Get<SkillTriggerQueue>(caster));
        if (auto* animation = world.TryGet<AnimationComponent>(caster)) animation->UnlockAutoFace();
    }
    if (auto* bones = world.TryGet<BoneRefComponent>(caster)) bones->ResetControlPosition();
}

void FadeLinkedBullet(World& world, const ExecutionComponent& run) {
    // The bullet may have ended before the run did, and then there is no entity left to fade.
    if (!run.needLinkBullet || !world.Exists(run.linkedBullet)) return;
    world.Add(run.linkedBullet, AutoDestroyComponent::FadingOver(LINKED_BULLET_FADE_SECONDS));
}

/// None for a mark on a unit that is not there.
std::optional<LocalTransform> AlertPlace(const World& world, Entity caster, const ActionFlow& flow) {
    // The first three kinds stand at the caster and differ only in their rotation. The caster must
    // have a transform.
    LocalTransform place = world.Get<LocalTransform>(caster);
    switch (flow.alertType) {
        case AlertType::Directly: place.rotation = LookRotation(flow.targetDir); return place;
        case AlertType::SelfRounded: place.rotation = ECSHelper::GetStandardLaydownQuaternion(); return place;
        case AlertType::SelfRoundedDir: place.rotation = ECSHelper::GetStandardQuaternion(); return place;
        case AlertType::TargetPos:
            // Laid at the aimed position, wherever the caster stands.
            return LocalTransform{flow.targetPosition, ECSHelper::GetStandardLaydownQuaternion(), 0};
        case AlertType::SpecialTargetLocked: {
            const auto* marked = world.TryGet<LocalTransform>(flow.specialEntity);
            // Takes over the whole transform of the marked unit; CreateAlertIfNeed then makes the
            // alert follow it.
            return marked != nullptr ? std::optional(*marked) : std::nullopt;
        }
        // AlertType::None would end up here too, so callers must sort it out beforehand, as
        // CreateAlertIfNeed does.
        default: throw Error("尚不支持的AlertType: {0}", flow.alertType);
    }
}

}  // namespace

void AbilitySystem::TriggerSkill(Entity skillEntity, AbilityComponent& ability) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    // Set before the skill is run, because ResolveAtOnce ends the run within this call and clears
    // the flag. Set afterwards, it would stay on and block the skill.
    ability.isTriggering = true;
    // The owner is either a unit with a combat record or a bullet that carries the skill; each
    // needs its own source for the flow.
    const bool isOnUnit = _lookup.combatLookup.Has(ability.ownerEntity);
    ActionFlow flow =
        isOnUnit ? PrepareActionFlow(skillEntity, ability) : PrepareMountedActionFlow(skillEntity, ability);
    if (skill.Executions.empty()) {
        ResolveAtOnce(skillEntity, ability, flow);
    } else {
        StartExecution(skillEntity, ability, flow);
    }
    // The wait counts from the start of the run. With a cool-down of 3 seconds, a run of 1 second
    // and a rate of 1, the skill is ready 2 seconds after the run ends.
    if (skill.SkillSpellType == SkillSpellType::Passive && ability.IsCoolDownType())
        ability.coolDown = skill.TriggerData().CoolDownTime;
}

ActionFlow AbilitySystem::PrepareActionFlow(Entity skillEntity, const AbilityComponent& ability) const {
    const SkillTemplateData& skill = ability.skillTemplateData();
    const Entity owner = ability.ownerEntity;
    const CombatComponent& combat = _lookup.combatLookup[owner];
    const bool isAimedByPlayer = skill.SkillSpellType == SkillSpellType::Initiative;

    const PlayerAim* aim = isAimedByPlayer ? GetWorld().TryGet<PlayerAim>(skillEntity) : nullptr;
    // The player's aim is the base that the caster's and the skill's data are written over.
    // Without one, an Initiative skill starts from an empty flow and gets no target from the
    // combat record.
    ActionFlow flow = aim != nullptr ? aim->flow : ActionFlow{};
    flow.ownerEntity = owner;
    if (const Unit* unit = _lookup.unitLookup.TryGet(owner)) flow.ownerInstId = unit->instId;
    flow.ownerCampType = _lookup.campLookup[owner].camp;
    flow.ownerBehaviourBit = combat.behaviourBit;
    if (const RenderDataComponent* renderData = _lookup.renderDataLookup.TryGet(owner))
        flow.inheritScaleInWorld = renderData->scaleInWorld;
    flow.LoadCapture(_lookup.attributeLookup[owner]);

    flow.skillEntity = skillEntity;
    flow.triggerFromSkillId = ability.skillUniqueId;
    flow.skillType = skill.SkillType;
    flow.skillLevel = ability.skillLevel;
    LoadSkill(flow, skill);

    if (!isAimedByPlayer) AimAtCombatTarget(flow, skill, combat, _lookup);
    // Also done for a skill aimed by the player at a unit, so the direction follows where both
    // stand now. Without such a target, the direction from the aim remains.
    if (const LocalTransform* target = _lookup.transformLookup.TryGet(flow.targetEntity)) {
        flow.targetDir = ECSHelper::Direction(_lookup.transformLookup[owner].position, target->position);
    }
    // Must follow the last change to the direction, or the effects would point along an older one.
    flow.effectRotation = ECSHelper::GetRotationByDir(flow.targetDir);
    return flow;
}

// Its owner is not a unit but the entity of the skill that fired the bullet.
ActionFlow AbilitySystem::PrepareMountedActionFlow(Entity skillEntity, const AbilityComponent& ability) const {
    // A copy of the bullet's flow, so its target, level and other data carry over to the mounted
    // skill, except for what is replaced below.
    ActionFlow flow = _lookup.bulletLookup[ability.ownerEntity].actionFlow;
    // Must come before the next line, which overwrites the value read here.
    flow.ownerEntity = flow.skillEntity;
    flow.skillEntity = skillEntity;
    flow.isBulletMountSkill = true;
    LoadSkill(flow, ability.skillTemplateData());
    return flow;
}

void AbilitySystem::StartExecution(Entity skillEntity, AbilityComponent& ability, ActionFlow& flow) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    ExecutionComponent execution{.ownerEntity = ability.ownerEntity};
    // Targets are settled before the execution loads the flow and before the caster turns, so both
    // work with the final ones.
    if (skill.TargetSelectData().NeedRelocateTarget) {
        const SkillRetargeting retargeting(ability, _lookup);
        const TargetList targets = retargeting.RelocateActionFlowTargets(flow);
        if (!targets.empty()) retargeting.RelocateSpecialEntity(flow, targets);
        // The list is set only for two or more targets; with one, the flow alone carries it, and
        // with none the run goes on with the flow as it stands.
        if (targets.size() > 1) execution.SetMultiTargets(targets);
    }

    if (AnimationComponent* animation = _lookup.animationLookup.TryGet(ability.ownerEntity)) {
        execution.Load(*_lookup.world, ability, *animation, flow);
        TurnToTarget(*animation, flow);
    } else {
        execution.Load(ability, flow);
    }
    if (CombatComponent* combat = _lookup.combatLookup.TryGet(ability.ownerEntity)) {
        // Locked under the id from the template but unlocked under the one on the ability record,
        // so the two must be equal or the caster stays locked. A bullet's skill has no caster to
        // lock.
        combat->LockProcessingSkill(skill.SkillUniqueId);
        if (skill.ImmuneNegativeBuff) _lookup.immunityLookup[ability.ownerEntity].Lock(skill.SkillUniqueId);
    }
    GetWorld().Add(skillEntity, execution);
    CreateAlertIfNeed(GetWorld(), skillEntity, ability, flow);
}

void AbilitySystem::ResolveAtOnce(Entity skillEntity, AbilityComponent& ability, const ActionFlow& flow) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    auto& queue = GetWorld().Add<ActionFlowComponent>(skillEntity);
    if (skill.TargetSelectData().NeedRelocateTarget) {
        SkillRetargeting(ability, _lookup).RelocateActionFlow(flow, queue);
    } else {
        queue.Load(flow);
    }
    // Paid here directly, since there is no execution record from which PayPowerIfDue could take
    // it.
    if (skill.SkillSpellType == SkillSpellType::Initiative)
        GetWorld().Singleton<PowerBar>().CostPower(skill.NeedPower, GetWorld());
    CreateAlertIfNeed(GetWorld(), skillEntity, ability, flow);
    // Ends the run in the same call, as completed and not broken, so the cool-down is left alone.
    // It comes last, because it may already prepare the caster's next skill.
    ResetAbilityTrigger(GetWorld(), skillEntity, ability, false);
}

void AbilitySystem::ResetAbilityTrigger(World& world, Entity skillEntity, AbilityComponent& ability, bool isBreak) {
    // Must be read before the flag is cleared. A skill broken in mid-run gets its cool-down back:
    // with 4 seconds left it drops to 0. One that was only prepared keeps its remaining time.
    if (isBreak && ability.isTriggering && ability.IsCoolDownType()) ability.coolDown = 0;
    ability.isTriggering = false;
    ability.alreadyInQueue = false;
    CombatComponent* caster = world.TryGet<CombatComponent>(ability.ownerEntity);
    if (caster != nullptr) ReleaseCaster(world, ability, *caster, isBreak);

    auto* run = world.TryGet<ExecutionComponent>(skillEntity);
    // Skills that resolved at once, or were broken before they fired, have no run to settle.
    if (run == nullptr) return;
    // Settled before the record is removed, since the record holds the payment flags. A broken run
    // still pays if it had reached the point where power is due.
    PayPowerIfDue(world, ability, *run);
    if (caster != nullptr) FadeLinkedBullet(world, *run);
    world.Remove<ExecutionComponent>(skillEntity);
}

void AbilitySystem::PayPowerIfDue(World& world, const AbilityComponent& ability, ExecutionComponent& run) {
    const SkillTemplateData& skill = ability.skillTemplateData();
    if (skill.SkillSpellType != SkillSpellType::Initiative || !run.canCostPower || run.hasCostPower) return;
    world.Singleton<PowerBar>().CostPower(skill.NeedPower, world);
    // Kept on the run itself, so the call at the end does not charge a second time, while the next
    // run starts unpaid.
    run.hasCostPower = true;
}

void AbilitySystem::CreateAlertIfNeed(World& world, Entity abilityEntity, const AbilityComponent& ability,
                                      const ActionFlow& flow) {
    if (flow.alertType == AlertType::None) return;
    const std::optional<LocalTransform> place = AlertPlace(world, ability.ownerEntity, flow);
    // The marked unit is gone, so no warning is shown; the skill itself goes on.
    if (!place) return;

    const AlertTemplateData& row = AlertTemplateAsset::Instance().GetItemTemplate(flow.alertId);
    const Entity alert = world.Create(
        TemplateComponent{.id = flow.alertId, .type = TemplateType::Alert, .assetPath = row.AlertAsset},
        SpawnComponent{},
        AlertComponent{.abilityEntity = abilityEntity, .alertType = flow.alertType, .createByAbility = true}, *place);
    // Only this kind moves with a unit; the others stay where they were created.
    if (flow.alertType == AlertType::SpecialTargetLocked)
        world.Add(alert, PositionFollowComponent{.targetEntity = flow.specialEntity});
}

}  // namespace hx
