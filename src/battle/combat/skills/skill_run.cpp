/*
 * Plays the clips of one skill against the run's own clock. Advance moves the clock, ends a run
 * that may not go on, and lets each clip compare the old and the new time to find the moments this
 * frame has passed. Animation clips choose the pose and send out the effect flows; bullet clips
 * fire at their own time or on a signal from an animation clip. Clips play in list order, so a
 * signal reaches the bullet clips after it in the same frame and those before it in the next.
 */
#include "battle/combat/skills/skill_run.h"

#include <cmath>
#include <string>

#include "battle/base/animation_name.h"
#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/bullets/bullet_factory.h"
#include "battle/combat/effects/effect_visuals.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/bone_placement.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/bone_ref_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/execution_component.h"
#include "battle/data/stage_event_factor.h"
#include "config/battle/bullet_bounce_split_template.h"
#include "config/battle/execution_animation_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/execution_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"

namespace hx {
namespace {

/// A target beyond this angle from the horizontal gets the clips that aim up or down.
constexpr float STEEP_AIM = PI / 4;
constexpr float AIM_BONE_RADIUS = 10;
// 13.5 degrees between neighbouring directions on one side of a split fan.
constexpr float SPLIT_STEP = 0.075f * PI;

/// Brings the target's bearing and the caster's attributes up to date. A skill on a bullet has no caster to read.
void UpdateActionFlow(const ComponentLookupContainer& lookup, ActionFlow& flow) {
    if (flow.isBulletMountSkill) return;
    // A target is followed to where it stands now, while a skill without one keeps the direction
    // it was given.
    const Vec3 caster = lookup.transformLookup[flow.ownerEntity].position;
    const Vec3 bearing =
        flow.targetEntity ? lookup.transformLookup[flow.targetEntity].position - caster : flow.targetDir;
    flow.effectRotation = ECSHelper::GetRotationByDir(bearing);
    // Captured here, so the flow carries the caster's attributes as they are when it is sent out,
    // not as they were at the start of the run.
    flow.LoadCapture(lookup.attributeLookup[flow.ownerEntity]);
}

}  // namespace

// Binds to the components in place: changes to the run are written straight into the world, even
// from const methods such as Aim.
SkillRun::SkillRun(const ComponentLookupContainer& lookup, std::vector<ActionFlow>& scratchFlows, Entity skillEntity,
                   AbilityComponent& ability, ExecutionComponent& run)
    : _lookup(lookup),
      _scratchFlows(scratchFlows),
      _skillEntity(skillEntity),
      _ability(ability),
      _run(run),
      _skill(ability.skillTemplateData()) {}

void SkillRun::Advance(float deltaTime) {
    const AttributeComponent* caster = _lookup.attributeLookup.TryGet(_run.actionFlow.ownerEntity);
    _deltaTime = deltaTime;
    _oldTime = _run.executeTime;
    // The clock runs at the caster's action speed: at a rate of 1.5, a frame of 0.02 seconds
    // counts as 0.03. An owner without attributes runs at rate 1.
    _newTime = _oldTime + (caster ? caster->GetFloatValue(AttributeType::ActionSpeedRate) : 1) * deltaTime;
    // Stored before the clips play, because the alert phase of an animation clip may add to it.
    _run.executeTime = _newTime;

    const Entity target = _run.actionFlow.targetEntity;
    // A target that was set and no longer exists ends the run, while a skill cast without a target
    // goes on. Standing before the payment and the clips, this check keeps a run that ends here
    // from paying or firing in this frame.
    if ((target && !_lookup.world->Exists(target)) || NeedBreakAbility()) return Finish();
    AbilitySystem::PayPowerIfDue(*_lookup.world, _ability, _run);

    const size_t clipCount = _run.executionDataReferences.size();
    bool hasJustCompleted = false;
    for (size_t index = 0; index < clipCount; ++index) {
        // A finished clip is still played and reports completion again each frame; the flag keeps
        // it from being counted twice.
        if (PlayClip(index) && !_run.completeIndexes[index]) {
            _run.completeIndexes[index] = true;
            // Only the last open clip can make this true, and then no index is left to overwrite
            // it. Finish waits for the end of the loop, so every clip has played its final frame.
            hasJustCompleted = ++_run.completeCount == static_cast<int>(clipCount);
        }
    }
    if (hasJustCompleted) Finish();
}

bool SkillRun::NeedBreakAbility() const {
    const ActionFlow& flow = _run.actionFlow;
    if (flow.isBulletMountSkill) return false;
    if (_skill.SkillSpellType == SkillSpellType::Passive && !flow.targetEntity && _skill.IsTriggerNeedTarget())
        return true;
    const CombatComponent* caster = _lookup.combatLookup.TryGet(_ability.ownerEntity);
    // An owner without a combat component is not held back. Otherwise basic attacks and skills
    // each depend on a permission of their own.
    return caster && !(_skill.IsAttack() ? caster->CanAttack() : caster->CanUseSkill());
}

void SkillRun::Finish() const {
    AbilitySystem::ResetAbilityTrigger(*_lookup.world, _skillEntity, _ability, /*isBreak=*/false);
}

// Returns whether the clip is complete. Advance also calls this for completed clips, so each kind
// has to bear repeated calls.
bool SkillRun::PlayClip(size_t index) {
    const ExecutionTemplateData& clip = *_run.executionDataReferences[index];
    switch (clip.ClipType) {
        case ExecuteClipType::Animation: return ExecuteAnimation(clip.AnimationTemplateData());
        case ExecuteClipType::CreateBullet: return ExecuteCreateBullet(index, clip);
        default: return false;
    }
}

bool SkillRun::ExecuteAnimation(const ExecutionAnimationTemplateData& clip) {
    AnimationComponent* animation = _lookup.animationLookup.TryGet(_ability.ownerEntity);
    if (!animation) throw Error("配置了animation Clip， 但是没有挂载AnimationComponent skill");
    const Phases phases = FitPhases();
    // Assigned on every frame, so that a signal from the frame before does not stay on.
    if (clip.IsTriggerDelayClip) _run.canTriggerDelayClip = SignalsDelayClips(clip, phases);
    // Aims while the run is still at its start, so a target that moves later does not change the
    // choice of clips.
    if (_oldTime == 0 && clip.IsIKAnimation) Aim();

    // Each phase includes its start and excludes its end: with a trigger time of 0.5, a clock at
    // exactly 0.5 already plays the trigger animation.
    if (_newTime < phases.before) {
        animation->PlayAnimation(clip.PreAlertAnimationName, true, phases.animationSpeed);
        const StageEventFactor& stage = CurrentStageFactor(*_lookup.world);
        // Changes the stored clock but not _newTime, so the shift counts from the next frame on. A
        // value of 0.5 adds 0.01 to a frame of 0.02 seconds, and the alert ends sooner.
        if (stage.AlertReduceSpeed != 0) _run.executeTime += stage.AlertReduceTimeAdd * _deltaTime;
    } else if (_newTime < phases.trigger) {
        animation->PlayAnimation(AimedName(*animation, clip.BeforeAnimationName), true, phases.animationSpeed);
    } else if (_newTime < phases.post) {
        animation->PlayAnimation(AimedName(*animation, clip.TriggerAnimationName), true, phases.animationSpeed);
        CombatComponent& caster = _lookup.combatLookup[_ability.ownerEntity];
        // Can only withdraw the permission; a caster that could not be broken before stays that
        // way.
        caster.canBreak = caster.canBreak && _run.canBreakDuringTrigger;
        // A frame that lands exactly on the trigger time does not pass this test, but the next one
        // does, so the sound and effect play once either way.
        if (_oldTime <= phases.trigger && phases.trigger < _newTime) PlayTriggerEffect(clip);
    } else if (_newTime < phases.end) {
        animation->PlayAnimation(AimedName(*animation, clip.PostAnimationName), false, phases.animationSpeed);
    } else {
        animation->PlayAnimation(UnitClip::Idle, false, 1);
    }

    // A long frame can carry the clock over the trigger phase, or over the rest of the clip; the blow still lands.
    const bool isBlowDue = _newTime >= phases.before && phases.trigger < _newTime && _oldTime < _newTime;
    // EmitFlows raises triggerTimes, so the blow lands once although isBlowDue stays true on later
    // frames.
    if (clip.IsTriggerEffect && _run.triggerTimes == 0 && isBlowDue) EmitFlows();
    // The end shrinks with the attack speed but the alert does not, so a fast attack may have its
    // end before its alert is over. Both are checked to let the alert run out.
    return _newTime >= phases.before && _newTime >= phases.end;
}

SkillRun::Phases SkillRun::FitPhases() const {
    float speed = 1;
    if (_skill.IsAttack() && _ability.IsCoolDownType() && _ability.maxCoolDown > 0) {
        // An attack that would outlast its own cool-down plays just fast enough to fit.
        const float attackSpeed = _lookup.attributeLookup[_ability.ownerEntity].FinalAS();
        // An animation of 1.2 seconds with a cool-down of 0.8 and an attack speed of 1 gets the
        // factor 1.5 and ends at 0.8. The factor never falls below 1, so short attacks are not
        // slowed down.
        speed = std::max(1.0f, attackSpeed * (_run.animationEndTime / _ability.maxCoolDown));
    }
    // The alert time is left unscaled, so the warning keeps its length at any attack speed.
    return {_run.beforeAnimationStartTime, _run.triggerAnimationStartTime / speed, _run.postAnimationStartTime / speed,
            _run.animationEndTime / speed, speed};
}

bool SkillRun::SignalsDelayClips(const ExecutionAnimationTemplateData& clip, const Phases& phases) const {
    if (!(_oldTime < _newTime) || _newTime < phases.trigger) return false;
    // The first signal comes when the trigger phase is reached and repeats until each delayed
    // bullet clip has fired once; only after that do the rounds below matter.
    if (HasUnfiredDelayClip()) return true;

    const bool repeats = clip.PlayType == AnimationPlayType::MultiTimes && _run.canMultPlayAnimation;
    if (!repeats || _oldTime < phases.trigger || _newTime >= phases.post) return false;
    const float round = (phases.post - phases.trigger) / clip.PlayPara;
    // Signals when the frame crosses into a new round. A phase of 0.9 seconds with a PlayPara of 3
    // has rounds of 0.3, so going from 0.25 to 0.35 moves from round 0 to 1. A frame that spans
    // several rounds signals once.
    return FloorToInt((_oldTime - phases.trigger) / round) < FloorToInt((_newTime - phases.trigger) / round);
}

bool SkillRun::HasUnfiredDelayClip() const {
    for (size_t index = 0; index < _run.executionDataReferences.size(); ++index) {
        const ExecutionTemplateData& clip = *_run.executionDataReferences[index];
        if (clip.ClipType == ExecuteClipType::CreateBullet && clip.IsDelayClip && !_run.completeIndexes[index])
            return true;
    }
    return false;
}

void SkillRun::Aim() const {
    const ActionFlow& flow = _run.actionFlow;
    const Vec3 caster = _lookup.transformLookup[_ability.ownerEntity].position;
    // The target's present position comes first, then the given direction, and the target point
    // only when that direction is zero.
    Vec3 direction = Normalize(flow.targetDir);
    if (flow.targetEntity) {
        direction = ECSHelper::Direction(caster, _lookup.transformLookup[flow.targetEntity].position);
    } else if (direction == VEC_ZERO) {
        direction = ECSHelper::Direction(caster, flow.targetPosition);
    }

    // The body mirrors to face its target, so only the slope matters.
    const Vec2 slope(std::abs(direction.x), direction.z);
    // With x made positive the angle lies between -90 and 90 degrees. A target at x -1 and z 2
    // gives about 63, which is beyond 45 and takes the upward suffix.
    const float angle = std::atan2(slope.y, slope.x);
    if (std::abs(angle) > STEEP_AIM) {
        _run.animationNeedFollowDir = true;
        _run.animationFollowDirSuffix = angle > 0 ? AnimationName::Up_Suffix : AnimationName::Down_Suffix;
    }
    // Set for flat aims too; the steepness decides only which clips are used.
    _lookup.world->Get<BoneRefComponent>(_ability.ownerEntity).SetControlPosition(slope, AIM_BONE_RADIUS);
}

std::string_view SkillRun::AimedName(const AnimationComponent& animation, std::string_view name) const {
    if (!_run.animationNeedFollowDir) return name;
    // The names that begin with `name` follow it in the map, so the search needs no joined copy.
    const auto& clips = animation.ClipLengths();
    for (auto clip = clips.lower_bound(name); clip != clips.end() && clip->first.starts_with(name); ++clip) {
        if (std::string_view(clip->first).substr(name.size()) == _run.animationFollowDirSuffix) return clip->first;
    }
    // A caster without an aimed variant plays the plain clip. The result is a view of the map's
    // key or of the name passed in, so it must not outlive them.
    return name;
}

void SkillRun::PlayTriggerEffect(const ExecutionAnimationTemplateData& clip) const {
    StageOf(*_lookup.world).PlayAudio(clip.TriggerAudioAssetPath);
    // The sound above plays even for a clip that has no effect.
    if (clip.TriggerEffectAssetPath.empty()) return;
    const Entity caster = _ability.ownerEntity;
    const Vec3 muzzle = GetTargetMuzzlePosition(_lookup, caster);
    // The effect points along the line from the caster's position to its muzzle, not towards the
    // target.
    const Quat rotation =
        ECSHelper::GetRotationByDir(ECSHelper::Direction(_lookup.transformLookup[caster].position, muzzle));
    PlayEffectAt(*_lookup.world, clip.TriggerEffectAssetPath, muzzle, _lookup.renderDataLookup[caster].scaleInWorld,
                 rotation);
}

void SkillRun::EmitFlows() {
    // Advance has already made its payment call for this frame, so this mark comes too late for
    // that one.
    _run.canCostPower = true;
    ++_run.triggerTimes;
    // A single listed target is served by the main flow; separate flows are made from two targets
    // on.
    if (_run.multiTargets.size() < 2) return QueueFlow(*_lookup.world, _skillEntity, FinalFlow());
    _run.PrepareMultiTargetActionFlows(_lookup.transformLookup, _scratchFlows);
    for (const ActionFlow& flow : _scratchFlows) QueueFlow(*_lookup.world, _skillEntity, flow);
}

bool SkillRun::ExecuteCreateBullet(size_t index, const ExecutionTemplateData& clip) {
    const bool hasFired = _run.completeIndexes[index];
    // A delayed clip follows the signal alone and can fire again with each round. A timed clip
    // fires once, on the first frame that passes its time.
    const bool isDue = clip.IsDelayClip ? _run.canTriggerDelayClip : !hasFired && clip.ExecuteTime < _newTime;
    // Nothing fires while the clock stands still. Returning hasFired keeps a clip complete once it
    // has fired.
    if (!isDue || !(_oldTime < _newTime)) return hasFired;

    ++_run.createBulletTimes;
    _run.canCostPower = true;
    const ExecutionCreateBulletTemplateData& bullet = clip.CreateBulletTemplateData();
    // Listed targets each get a flow of their own, and no split fan follows.
    if (!_run.multiTargets.empty()) {
        _run.PrepareMultiTargetActionFlows(_lookup.transformLookup, _scratchFlows);
        for (ActionFlow& flow : _scratchFlows) CreateBullet(_lookup, flow, bullet);
        return true;
    }
    CreateBullet(_lookup, FinalFlow(), bullet);
    if (_run.actionFlow.isAttack() && _run.actionFlow.canSplit && bullet.hasBounceSplitTemplateData)
        FireSplitFan(bullet);
    return true;
}

void SkillRun::FireSplitFan(const ExecutionCreateBulletTemplateData& bullet) {
    const ActionFlow& main = FinalFlow();
    const Entity target = _run.actionFlow.targetEntity;
    const Vec3 start = bullet.BornPosUseMuzzle ? GetTargetMuzzlePosition(_lookup, _ability.ownerEntity)
                                               : _lookup.transformLookup[_ability.ownerEntity].position;
    // Aims at the chest of a target, or else at the flow's target point; only x and z enter the
    // bearing.
    const Vec3 aim = target ? BoneWorldPosition(*_lookup.world, target, BoneType::Chest) : main.targetPosition;
    const float bearing = std::atan2(aim.z - start.z, aim.x - start.x);

    const BulletBounceSplitTemplateData& split = bullet.bounceSplitTemplateData();
    const BattleAttributeContainer& caster = main.capture.attributeContainer;
    // A fractional increase is rounded up: 2 bullets with an increase of 0.5 make 3.
    const int count = split.SplitAmount + CeilToInt(caster.GetFloatValue(AttributeType::SplitAmountIncreased));
    for (int index = 0; index < count; ++index) {
        const int pair = index / 2 + 1;
        // Indexes 0 to 3 give -1, +1, -2 and +2 steps, that is -13.5, +13.5, -27 and +27 degrees.
        // The middle stays free for the main bullet, and an odd count puts its extra bullet on the
        // negative side.
        const float angle = bearing + static_cast<float>(index % 2 == 0 ? -pair : pair) * SPLIT_STEP;
        // Copied afresh from the main flow each time, so the scaled attack power does not build up
        // from child to child.
        ActionFlow child = main;
        child.isSplit = true;
        // The main target is cleared, and direction and point are set to agree; the point lies as
        // far from the start as the original aim.
        child.targetEntity = {};
        child.targetDir = {std::cos(angle), 0, std::sin(angle)};
        child.targetPosition = start + child.targetDir * Distance(start, aim);
        // The two rates multiply: 0.5 from the caster and 0.8 from the template leave 0.4.
        ScaleAttackPower(child, caster.GetFloatValue(AttributeType::SplitAttackRate) * split.SplitAttackRate);
        CreateBullet(_lookup, child, bullet);
    }
}

// Brings a copy of the run's flow up to date on first use and keeps it, so the blow and the
// bullets of one frame share the same capture. The flow stored in the run stays unchanged.
ActionFlow& SkillRun::FinalFlow() {
    if (!finalActionFlow) UpdateActionFlow(_lookup, finalActionFlow.emplace(_run.actionFlow));
    return *finalActionFlow;
}

}  // namespace hx
