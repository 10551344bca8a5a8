/*
 * Runs each living scripted unit through numbered steps that either wait out a duration or ask for
 * a skill and watch it run. OnUpdate refreshes the unlocked level, then advances the current step
 * of each unit; a finished or locked step leaves through GoNextStep, which picks a number, and
 * GoToStep, which enters it and passes over steps that cannot be used. Progress lives in the
 * AIComponent, and EnterStep resets it.
 */
#include "battle/combat/brain/ai_system.h"

#include "battle/base/fixed_random.h"
#include "battle/combat/battle_context.h"
#include "battle/data/records/ai_component.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/data/stage_event_factor.h"
#include "config/battle/ai_template.h"
#include "engine/core/error.h"

namespace hx {
namespace {

// Steps count from 1 and wrap round: with a maxStep of 3 the order is 1, 2, 3, 1.
int FollowingStep(const AIComponent& ai) { return ai.currentStep < ai.maxStep ? ai.currentStep + 1 : 1; }

int WayOutOfLockedStep(const AIComponent& ai, const AITemplateData& step) {
    return step.LockedNextStepId > 0 ? step.LockedNextStepId : FollowingStep(ai);
}

const AITemplateData& EnterStep(AIComponent& ai, int stepId) {
    if (stepId < 1 || stepId > ai.maxStep) throw Error("AI script {0} has no step {1}", ai.AIId, stepId);
    ai.currentStep = stepId;
    ai.actionTime = 0;
    ai.isSuccessWantTrigger = false;
    ai.isTriggerFinished = false;
    ai.currentAction = ai.templateData().ActionType;
    // Counted on every entry, so a step that GoToStep enters and at once passes over has its count
    // raised too.
    ai.AddCurrentEnterTimes();
    return ai.templateData();
}

}  // namespace

void AISystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().isPlayingBossComing) return;
    const float deltaTime = GetWorld().Singleton<BattleClock>().deltaTime;
    // IsLocked compares against this value, so it must be set before the walk over the units.
    unlockedSkillLevel = CurrentStageFactor(GetWorld()).UnlockedAISkillLevel;
    GetWorld().Each<AIComponent, CombatComponent, AbilityManagerComponent>(
        [&](Entity, AIComponent& ai, CombatComponent& combat, const AbilityManagerComponent& abilities) {
            if (combat.isDead()) return;
            if (ai.currentAction == AIActionType::TriggerSkill) {
                UpdateSkillStep(ai, combat, abilities);
            } else if (ai.currentAction == AIActionType::Default) {
                ai.actionTime += deltaTime;
                if (ai.actionTime > ai.templateData().Duration) GoNextStep(ai);
            }
        });
}

void AISystem::UpdateSkillStep(AIComponent& ai, CombatComponent& combat,
                               const AbilityManagerComponent& abilities) const {
    const AITemplateData& step = ai.templateData();
    // Tested every frame, since the level is read anew each time and may lock a step already
    // entered.
    if (IsLocked(step)) return GoNextStep(ai);
    const Entity skillEntity = abilities.GetSkillEntity(step.SkillId);
    auto* ability = GetWorld().TryGet<AbilityComponent>(skillEntity);
    if (!ability)
        throw Error("Step {0} of AI script {1} asks for skill {2}, which its unit lacks", ai.currentStep, ai.AIId,
                    step.SkillId);

    if (!ai.isSuccessWantTrigger) {
        // While another skill is being processed the step keeps waiting, and asks again next
        // frame.
        if (combat.isProcessingSkill()) return;
        combat.WantTriggerSkill(GetWorld(), skillEntity, *ability);
        ai.isSuccessWantTrigger = true;
        return;
    }
    // The flag means "seen running": the step is done once the skill has been, and no longer is.
    const bool hasEnded = ai.isTriggerFinished && !ability->isTriggering;
    // If isTriggering reads false, true, false over three frames, the flag is set in the second
    // and the step ends in the third.
    ai.isTriggerFinished = ai.isTriggerFinished || ability->isTriggering;
    // A wish for a different skill has replaced this step's own, so waiting on would hold up the
    // script.
    const bool wantsAnother = combat.IsWantTriggerSkill() && combat.wantTriggerSkillId != ability->skillUniqueId;
    if (hasEnded || wantsAnother) GoNextStep(ai);
}

void AISystem::GoNextStep(AIComponent& ai) const {
    const AITemplateData& step = ai.templateData();
    if (step.FixedNextStepId > 0) {
        // The battle's random source is drawn from only when the step has a fixed jump; a failed
        // roll leads to the following step.
        GoToStep(ai,
                 BattleRandom(GetWorld()).NextProb(step.FixedNextStepProb) ? step.FixedNextStepId : FollowingStep(ai));
    } else {
        GoToStep(ai, IsLocked(step) ? WayOutOfLockedStep(ai, step) : FollowingStep(ai));
    }
}

void AISystem::GoToStep(AIComponent& ai, int stepId) const {
    // At most maxStep entries are tried, so a script whose steps are all locked or used up cannot
    // loop forever.
    for (int tries = 0; tries < ai.maxStep; ++tries) {
        const AITemplateData& step = EnterStep(ai, stepId);
        if (step.ActionType == AIActionType::TriggerSkill && IsLocked(step)) {
            stepId = WayOutOfLockedStep(ai, step);
        } else if (step.MaxEnterTimes != 0 && ai.GetCurrentEnterTimes() >= step.MaxEnterTimes) {
            stepId = FollowingStep(ai);
        } else {
            return;
        }
    }
    // As a Default action, the last step entered waits out its Duration in OnUpdate, which then
    // searches again.
    ai.currentAction = AIActionType::Default;
}

// A level equal to the required one unlocks the step.
bool AISystem::IsLocked(const AITemplateData& step) const { return unlockedSkillLevel < step.UnlockAILevelByAffix; }

}  // namespace hx
