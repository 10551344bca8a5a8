#include "tutorial/tutorial_flow.h"

#include <algorithm>

#include "player/me.h"

namespace hx {

void TutorialFlow::InitTutorial(std::span<const int> tutorialIds) {
    for (const int id : tutorialIds) Begin(static_cast<TutorialStep>(id), currentSteps.size());
}

void TutorialFlow::TestStartTutorial() {
    currentSteps.clear();
    Begin(TutorialStep::DragFriendIntoBattle, 0);
}

void TutorialFlow::UpdateStep() {
    if (processingStep) {
        processingStep->OnCheckStep();
        if (!processingStep->isFinish) {
            // One that gave the screen up without finishing lets the others be checked again, from the next frame.
            if (!processingStep->isProcessing) processingStep = nullptr;
            return;
        }
    }

    bool hasProgressed = false;
    // A copy, so that successors wait for the next frame.
    for (const StepPtr& step : std::vector(currentSteps)) {
        if (step->isFinish) {
            GoNextStep(step);
            processingStep = nullptr;
            hasProgressed = true;
            continue;
        }
        // The step that gives up the screen clears the overlay, so the next must not draw before that.
        if (processingStep) continue;
        step->OnCheckStep();
        if (step->isProcessing) {
            processingStep = step;
            break;
        }
    }
    if (hasProgressed) SaveProgress();
}

void TutorialFlow::TryFinishStep(TutorialStep step) const {
    if (const StepPtr pending = Find(step)) pending->isFinish = true;
}

TutorialFlow::StepPtr TutorialFlow::Find(TutorialStep stepId) const {
    const auto found = std::ranges::find(currentSteps, stepId, &TutorialStepBase::stepId);
    return found == currentSteps.end() ? nullptr : *found;
}

bool TutorialFlow::Begin(TutorialStep stepId, size_t place) {
    if (IsDoingStep(stepId)) return false;
    const StepPtr step = GetNextStep(stepId);
    step->battleWorld = _battleWorld;
    currentSteps.insert(currentSteps.begin() + static_cast<std::ptrdiff_t>(place), step);
    step->OnStepStart();
    return true;
}

void TutorialFlow::GoNextStep(const StepPtr& step) {
    const auto gap = currentSteps.erase(std::ranges::find(currentSteps, step));
    auto place = static_cast<size_t>(gap - currentSteps.begin());
    step->OnStepEnd();
    for (const TutorialStep successor : step->GetNextStepIds()) {
        if (Begin(successor, place)) place = currentSteps.size();
    }
}

void TutorialFlow::SaveProgress() const {
    std::vector<int>& saved = Me::Instance().Player->tutorialToCompleteIds.emplace();
    for (const StepPtr& step : currentSteps) saved.push_back(static_cast<int>(step->stepId));
    Me::Instance().Save(false);
}

}  // namespace hx
