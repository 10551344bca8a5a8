#pragma once

#include "engine/core/math.h"
#include "tutorial/tutorial_step_base.h"

namespace hx {

/// Asks for the first card to be dragged into the lineup.
class TutorialStepDragFriendIntoBattle final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;
    std::vector<TutorialStep> GetNextStepIds() const override { return {TutorialStep::ClickStartBattle}; }

private:
    void ShowDrag();

    bool isContentCreateFinish = false;
    bool isInFormation = false;
};

/// Taps the fight button once the lineup is large enough. It blocks nothing.
class TutorialStepClickBattle final : public TutorialStepBase {
public:
    void OnStepStart() override;
    void OnStepEnd() override;
    void OnCheckStep() override;
};

/// Asks for the first relic to be dragged from the backpack onto a partner.
class TutorialStepFirstGetRelics final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;
    std::vector<TutorialStep> GetNextStepIds() const override { return {TutorialStep::ClickUnlockDifficulty}; }

private:
    void ShowDrag();
    void AskToOpenBackpack();

    bool justInFormationView = false;
    /// Where the hole was last cut.
    Rect _relicRect;
};

/// Leaves only the revive button. The formation screen ends it when the revive popup is up.
class TutorialStepClickReviveButton final : public TutorialStepBase {
public:
    void OnStepStart() override;
    void OnStepEnd() override;
    void OnCheckStep() override;
};

}  // namespace hx
