/*
 * Sets up one run of a skill: it copies the skill's clips and flow into the record and turns the
 * caster's animation lengths into the times at which the phases start. The Load that takes a World
 * calls the shorter one first and then hands the one animation clip, if there is one, to
 * LoadPhases. Once multiTargets is set, PrepareMultiTargetActionFlows derives an aimed copy of the
 * stored flow for each target that has a transform.
 */
#include "battle/data/records/skills/execution_component.h"

#include "app/base/logging/log_manager.h"
#include "battle/data/battle_random.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "config/battle/execution_animation_template.h"
#include "config/battle/execution_template.h"
#include "config/battle/skill_template.h"
#include "engine/core/error.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ExecutionComponent>();

/// 0 for a phase without an animation.
float PhaseLength(std::string_view name, const AnimationComponent& animation, const AbilityComponent& ability) {
    if (name.empty()) return 0;
    if (animation.HasAnimation(name)) return animation.GetAnimationLength(name);
    // A name that the caster lacks fails the load; counting it as 0 would shorten the timeline
    // unnoticed.
    throw Error("{0} Animator里没有这个动画名字 Name: {1}  {2}", ability.skillTemplateData().Name, name,
                Format("Entity({0}:{1})", ability.ownerEntity.index, ability.ownerEntity.version));
}

}  // namespace

void ExecutionComponent::Load(const AbilityComponent& abilityComponent, const ActionFlow& flow) {
    for (const ExecutionTemplateData* clip : abilityComponent.skillTemplateData().ExecutionTemplateDatas) {
        // The two lists grow together, so an index means the same clip in both. Nothing is cleared
        // first, so a second call on the same record would list the clips twice.
        executionDataReferences.push_back(clip);
        completeIndexes.push_back(false);
    }
    actionFlow = flow;
}

void ExecutionComponent::Load(World& world, const AbilityComponent& abilityComponent,
                              const AnimationComponent& animationComponent, const ActionFlow& flow) {
    Load(abilityComponent, flow);
    // Set before LoadPhases, which replaces it only by a roll. A MultiTimes clip with a rate of 0
    // therefore repeats without rolling.
    canMultPlayAnimation = true;
    bool hasAnimation = false;
    for (const ExecutionTemplateData* clip : executionDataReferences) {
        if (clip->ClipType != ExecuteClipType::Animation) continue;
        if (hasAnimation) throw Error("ExecuteObject 拥有两个Animation类型的 ClipData");
        hasAnimation = true;
        LoadPhases(world, clip->AnimationTemplateData(), animationComponent, abilityComponent);
    }
}

void ExecutionComponent::LoadPhases(World& world, const ExecutionAnimationTemplateData& clip,
                                    const AnimationComponent& animationComponent, const AbilityComponent& ability) {
    if (clip.PlayType == AnimationPlayType::MultiTimes && clip.MultPlayRate != 0) {
        canMultPlayAnimation = BattleRandom(world).NextProb(clip.MultPlayRate);
    }
    const auto lengthOf = [&](std::string_view name) { return PhaseLength(name, animationComponent, ability); };
    const bool hasTimedAlert = !clip.PreAlertAnimationName.empty() && clip.preAlertTimeLength > 0;
    // A timed alert takes its length from the table, so its animation is not looked up. Without a
    // positive time the animation's own length counts.
    const float alertLength = hasTimedAlert ? clip.preAlertTimeLength : lengthOf(clip.PreAlertAnimationName);
    const float triggerStart = alertLength + lengthOf(clip.BeforeAnimationName);
    const float triggerLength = lengthOf(clip.TriggerAnimationName);
    const float postLength = lengthOf(clip.PostAnimationName);

    // PlayPara is extra time for DuringTime but a repeat count for MultiTimes. With an alert of
    // 0.5, a before phase of 0.3, a trigger of 0.4 and a PlayPara of 3, the trigger starts at 0.8.
    // The post phase then starts at 1.2 for Once, 4.2 for DuringTime, and 2.0 for MultiTimes, or
    // 1.2 if the roll failed.
    switch (clip.PlayType) {
        case AnimationPlayType::Once: postAnimationStartTime = triggerStart + triggerLength; break;
        case AnimationPlayType::DuringTime:
            postAnimationStartTime = triggerStart + triggerLength + clip.PlayPara;
            canBreakDuringTrigger = true;
            needLinkBullet = true;
            break;
        case AnimationPlayType::MultiTimes:
            postAnimationStartTime = triggerStart + triggerLength * (canMultPlayAnimation ? clip.PlayPara : 1);
            canBreakDuringTrigger = true;
            LOG.InfoFormat("多次播放:{0}", canMultPlayAnimation);
            break;
        // Other play types leave the four phase times as they were.
        default: return;
    }
    beforeAnimationStartTime = alertLength;
    triggerAnimationStartTime = triggerStart;
    animationEndTime = postAnimationStartTime + postLength;
}

void ExecutionComponent::PrepareMultiTargetActionFlows(Lookup<LocalTransform> transformLookup,
                                                       std::vector<ActionFlow>& flows) const {
    flows.clear();
    const LocalTransform* caster = transformLookup.TryGet(actionFlow.ownerEntity);
    for (const Entity target : multiTargets) {
        const LocalTransform* place = transformLookup.TryGet(target);
        // Skipped targets leave no gap, so an index into flows need not match one into
        // multiTargets.
        if (place == nullptr) continue;
        ActionFlow& flow = flows.emplace_back(actionFlow);
        flow.targetEntity = target;
        flow.targetPosition = place->position;
        // A caster without a transform still yields flows, with a zero direction.
        flow.targetDir = caster != nullptr ? ECSHelper::Direction(caster->position, place->position) : VEC_ZERO;
        flow.effectRotation = ECSHelper::GetRotationByDir(flow.targetDir);
    }
}

}  // namespace hx
