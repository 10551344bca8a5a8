#pragma once

#include <string_view>
#include <vector>

#include "battle/data/records/skills/action_flow.h"
#include "battle/data/records/skills/target_list.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/record_pool.h"

namespace hx {

struct AbilityComponent;
struct AnimationComponent;
struct ExecutionAnimationTemplateData;
struct ExecutionTemplateData;
class World;

/// One run of a skill's timeline. It sits on the skill's entity from the firing until the reset.
struct ExecutionComponent {
    static constexpr std::size_t MAX_CLIPS = 15;

    Entity ownerEntity;
    FixedList<const ExecutionTemplateData*, MAX_CLIPS> executionDataReferences;
    /// For each clip, whether it is done.
    FixedList<bool, MAX_CLIPS> completeIndexes;
    int completeCount = 0;

    /// The run's clock, and the times on it at which the animation's phases begin. The warning comes before them all.
    float executeTime = 0;
    float beforeAnimationStartTime = 0;
    float triggerAnimationStartTime = 0;
    float postAnimationStartTime = 0;
    float animationEndTime = 0;

    bool canTriggerDelayClip = false;
    bool canBreakDuringTrigger = false;
    /// `linkedBullet` lives as long as the trigger phase.
    bool needLinkBullet = false;
    Entity linkedBullet;
    bool canCostPower = false;
    bool hasCostPower = false;
    /// A MultiTimes animation repeats in this run.
    bool canMultPlayAnimation = false;
    int triggerTimes = 0;
    int createBulletTimes = 0;
    bool animationNeedFollowDir = false;
    /// One of the suffixes of `AnimationName`.
    std::string_view animationFollowDirSuffix;
    ActionFlow actionFlow;
    TargetList multiTargets;

    /// Takes the skill's clips and the flow, for a caster without a body.
    void Load(const AbilityComponent& abilityComponent, const ActionFlow& flow);

    /// Also times the phases from the caster's animations. Throws when the skill has two animation clips, or names an
    /// animation that the caster lacks.
    void Load(World& world, const AbilityComponent& abilityComponent, const AnimationComponent& animationComponent,
              const ActionFlow& flow);

    void SetMultiTargets(const TargetList& targets) { multiTargets = targets; }

    /// Replaces `flows` by one copy of the flow for each of `multiTargets` that still exists, aimed at it.
    void PrepareMultiTargetActionFlows(Lookup<LocalTransform> transformLookup, std::vector<ActionFlow>& flows) const;

private:
    void LoadPhases(World& world, const ExecutionAnimationTemplateData& clip,
                    const AnimationComponent& animationComponent, const AbilityComponent& ability);
};

}  // namespace hx
