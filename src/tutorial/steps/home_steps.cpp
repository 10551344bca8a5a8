/*
 * Runs the home screen's two lessons, one for the start button and one for the difficulty button.
 * Both wait until their button is active, show a tap prompt once behind the isProcessing flag, and
 * then watch for the sign that ends them. For the first that is a loaded battle stage, for the
 * second a new touch.
 */
#include "tutorial/steps/home_steps.h"

#include "app/util/utils_screen.h"
#include "battle/data/battle_stage.h"
#include "player/me.h"
#include "tutorial/steps/guidance.h"

namespace hx {
namespace {

constexpr Vec2 START_TEXT_OFFSET{0, 250};
constexpr Vec2 DIFFICULTY_TEXT_OFFSET{0, 150};

bool HasSecondDifficulty() {
    const StagePtr stage = Me::Instance().GetCurStage();
    // No current stage counts as no second difficulty, so the lesson goes on waiting.
    return stage && stage->UnlockDifficulty() > StageDifficulty::Simple;
}

}  // namespace

void TutorialStepClickStartJourney::OnStepStart() { guidance::Overlay().Clear(); }

void TutorialStepClickStartJourney::OnCheckStep() {
    if (!isProcessing) {
        const Ref<RectTransform> button = guidance::ActiveWidget(TutorialStepWidget::MALL_START_JOURNEY_BUTTON);
        // Returning here skips the stage test too, so the lesson cannot finish before its prompt
        // has been shown.
        if (!button) return;
        guidance::AskForTap(*button, "tutorial_dialogue_step_start_journey", START_TEXT_OFFSET);
        guidance::Report("Guide_Click_Start_Journey_Start");
        isProcessing = true;
    }
    if (BattleStage::Current()) isFinish = true;
}

void TutorialStepClickStartJourney::OnStepEnd() {
    guidance::HideOverlay();
    guidance::Report("Guide_Click_Start_Journey_Finish");
}

void TutorialStepUnlockDifficulty::OnCheckStep() {
    if (!isProcessing) {
        const Ref<RectTransform> button = guidance::ActiveWidget(TutorialStepWidget::MALL_DIFFICULTY_BUTTON);
        if (!button || !HasSecondDifficulty()) return;
        guidance::AskForTap(*button, "tutorial_dialogue_step_click_unlock_new_difficulty", DIFFICULTY_TEXT_OFFSET);
        guidance::Report("Guide_Click_Unlock_Difficulty_Start");
        isProcessing = true;
    }
    // Reached only with the prompt up, so touches made while the button is awaited do not count.
    if (Utils::IsTouchBegan()) isFinish = true;
}

void TutorialStepUnlockDifficulty::OnStepEnd() {
    guidance::HideOverlay();
    guidance::Report("Guide_Click_Unlock_Difficulty_Finish");
}

}  // namespace hx
