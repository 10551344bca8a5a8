/*
 * Turns a step id into the object that runs that lesson, for the tutorial flow to use. Each call
 * builds a new object, so a step that is asked for twice starts again with its flags at their
 * defaults.
 */
#include "engine/core/error.h"
#include "tutorial/steps/command_steps.h"
#include "tutorial/steps/formation_steps.h"
#include "tutorial/steps/home_steps.h"
#include "tutorial/steps/tutorial_step_first_evo_partner.h"
#include "tutorial/steps/tutorial_step_first_stage.h"
#include "tutorial/tutorial_flow.h"

// The flow makes its steps here, beside the lessons, which stand on the screens and the battle that they teach; the
// flow itself stands beneath them.

namespace hx {
namespace {

TutorialFlow::StepPtr MakeStep(TutorialStep stepId) {
    using enum TutorialStep;
    // There is no default case, so a compiler can warn when a new id is left out. None, and a
    // value outside the enumeration, go on to the throw, so the function does not return an empty
    // pointer.
    switch (stepId) {
        case FirstStage: return std::make_shared<TutorialStepFirstStage>();
        case ClickStartJourney: return std::make_shared<TutorialStepClickStartJourney>();
        case DragFriendIntoBattle: return std::make_shared<TutorialStepDragFriendIntoBattle>();
        case ClickStartBattle: return std::make_shared<TutorialStepClickBattle>();
        case DragToSelectTarget: return std::make_shared<TutorialStepDragToSelectTarget>();
        case TriggerSkill: return std::make_shared<TutorialStepTriggerSkill>();
        case DragFarFromEnemy: return std::make_shared<TutorialStepDragFarFromEnemy>();
        case ClickAttackButton: return std::make_shared<TutorialStepClickAttackButton>();
        case FirstGetRelics: return std::make_shared<TutorialStepFirstGetRelics>();
        case ClickRevive: return std::make_shared<TutorialStepClickReviveButton>();
        case ClickUnlockDifficulty: return std::make_shared<TutorialStepUnlockDifficulty>();
        case FirstEvoPartner: return std::make_shared<TutorialStepFirstEvoPartner>();
        case None: break;
    }
    throw Error("TutorialStep not found: {0}", stepId);
}

}  // namespace

TutorialFlow::StepPtr TutorialFlow::GetNextStep(TutorialStep stepId) {
    StepPtr step = MakeStep(stepId);
    // The constructors are given no id, so the step receives it here, before the flow gets to use
    // it.
    step->stepId = stepId;
    return step;
}

}  // namespace hx
