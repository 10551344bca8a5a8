#pragma once

#include <memory>
#include <span>
#include <vector>

#include "tutorial/tutorial_step_base.h"

namespace hx {

/// The steps that have begun and not yet ended. It checks them in order, lets one at a time hold the screen, and keeps
/// their ids in the player's record.
class TutorialFlow {
public:
    using StepPtr = std::shared_ptr<TutorialStepBase>;

    /// The steps that guide a fight read the battle's world, which the flow hands to each step as it begins.
    explicit TutorialFlow(WorldRef battleWorld = {}) : _battleWorld(battleWorld) {}

    /// Makes a step. Throws for an id that names none. Defined beside the steps that it makes.
    static StepPtr GetNextStep(TutorialStep stepId);

    /// Begins the steps, in that order. Does not save.
    void InitTutorial(std::span<const int> tutorialIds);
    /// For developers: drops the pending steps in favour of the formation lessons. A step that holds the screen keeps
    /// it; the developer's tools start these lessons on a new flow.
    void TestStartTutorial();

    void UpdateStep();
    /// Marks a pending step as finished, whether or not it has shown.
    void TryFinishStep(TutorialStep step) const;
    bool IsDoingStep(TutorialStep step) const { return Find(step) != nullptr; }

    /// The step that holds the screen, or null.
    StepPtr processingStep;

private:
    StepPtr Find(TutorialStep stepId) const;
    /// False when that step is pending already.
    bool Begin(TutorialStep stepId, size_t place);
    /// Ends a step. Its first successor takes its place in the order, and the others go last.
    void GoNextStep(const StepPtr& step);
    void SaveProgress() const;

    std::vector<StepPtr> currentSteps;
    WorldRef _battleWorld;
};

}  // namespace hx
