#pragma once

#include "tutorial/tutorial_step_base.h"

namespace hx {

/// Leaves only the home screen's start button, until the journey's first day loads.
class TutorialStepClickStartJourney final : public TutorialStepBase {
public:
    void OnStepStart() override;
    void OnStepEnd() override;
    void OnCheckStep() override;
    std::vector<TutorialStep> GetNextStepIds() const override {
        return {TutorialStep::FirstEvoPartner, TutorialStep::FirstGetRelics, TutorialStep::ClickRevive};
    }
};

/// Points out the difficulty button once a second difficulty is open. Any touch ends it.
class TutorialStepUnlockDifficulty final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;
};

}  // namespace hx
