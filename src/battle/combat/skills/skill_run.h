#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/data/component_lookup_container.h"
#include "battle/data/records/skills/action_flow.h"

namespace hx {

struct ExecutionAnimationTemplateData;
struct ExecutionCreateBulletTemplateData;
struct ExecutionTemplateData;

/// One frame of one running skill.
class SkillRun {
public:
    /// `scratchFlows` is reused for the flows of a skill with several targets.
    SkillRun(const ComponentLookupContainer& lookup, std::vector<ActionFlow>& scratchFlows, Entity skillEntity,
             AbilityComponent& ability, ExecutionComponent& run);

    void Advance(float deltaTime);

private:
    /// The times at which an animation's phases begin, fitted to the attack speed.
    struct Phases {
        float before = 0;
        float trigger = 0;
        float post = 0;
        float end = 0;
        float animationSpeed = 1;
    };

    bool NeedBreakAbility() const;
    void Finish() const;

    /// These return whether the clip is complete.
    bool PlayClip(size_t index);
    bool ExecuteAnimation(const ExecutionAnimationTemplateData& clip);
    bool ExecuteCreateBullet(size_t index, const ExecutionTemplateData& clip);

    Phases FitPhases() const;
    bool SignalsDelayClips(const ExecutionAnimationTemplateData& clip, const Phases& phases) const;
    bool HasUnfiredDelayClip() const;
    void Aim() const;
    std::string_view AimedName(const AnimationComponent& animation, std::string_view name) const;
    void PlayTriggerEffect(const ExecutionAnimationTemplateData& clip) const;
    void EmitFlows();
    void FireSplitFan(const ExecutionCreateBulletTemplateData& bullet);

    /// The run's flow, with the caster's attributes and the target's bearing as they are now. Most frames need none.
    ActionFlow& FinalFlow();

    const ComponentLookupContainer& _lookup;
    std::vector<ActionFlow>& _scratchFlows;
    Entity _skillEntity;
    AbilityComponent& _ability;
    ExecutionComponent& _run;
    const SkillTemplateData& _skill;
    float _deltaTime = 0;
    float _oldTime = 0;
    float _newTime = 0;
    std::optional<ActionFlow> finalActionFlow;
};

}  // namespace hx
