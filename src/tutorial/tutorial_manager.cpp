/*
 * Owns the flow of steps and the overlay, drives the flow on each update and answers other
 * screens. Init creates the view before the flow; while there is no flow, updates and finish
 * requests do nothing. The widget map is separate from both and outlives Release.
 */
#include "tutorial/tutorial_manager.h"

#include "engine/core/preferences.h"
#include "player/me.h"
#include "tutorial/tutorial_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::SwitchTutorialEnable() {
    _isTutorialEnable = !_isTutorialEnable;
    Engine::Current().GetPreferences().SetInt("TUTORIAL_ENABLE_KEY", _isTutorialEnable ? 1 : 0);
}

Task<> TutorialManager::Init() {
    isDestroyed = false;
    tutorialView = co_await UIManager::Instance().CreateAndShowPanelAsync<TutorialView>();
    // The manager may have been destroyed during the wait, or the panel may not have been made.
    if (IsDestroyed() || !tutorialView) co_return;

    // Must come before the flow begins its steps, or it would hide what they show as they start.
    tutorialView->GetObject().SetActive(false);
    const PlayerInfo* player = Me::TryGetPlayer();  // none when a damaged save has ended start-up
    if (_isTutorialEnable && player) {
        tutorialFlow = std::make_shared<TutorialFlow>(_battleWorld);
        tutorialFlow->InitTutorial(player->tutorialToCompleteIds.value());
    }
    _isBlockDragMap = false;
}

void TutorialManager::Release() {
    tutorialFlow = nullptr;
    tutorialView = {};
}

void TutorialManager::Update() {
    if (tutorialFlow) tutorialFlow->UpdateStep();
}

bool TutorialManager::IsProcessingTutorial() const {
    // With the switch off this is false even while a step holds the screen.
    return _isTutorialEnable && tutorialFlow && tutorialFlow->processingStep;
}

bool TutorialManager::IsProcessingTutorialStep(TutorialStep step) const {
    return IsProcessingTutorial() && tutorialFlow->processingStep->stepId == step;
}

void TutorialManager::TryFinishTutorial(TutorialStep step) const {
    if (tutorialFlow) tutorialFlow->TryFinishStep(step);
}

void TutorialManager::TestStartBattleFlow() {
    tutorialFlow = std::make_shared<TutorialFlow>(_battleWorld);
    tutorialFlow->TestStartTutorial();
}

void TutorialManager::ShowTutorial(TutorialStep /*step*/) const {
    if (tutorialFlow) tutorialFlow->TestStartTutorial();
}

TutorialView& TutorialManager::GetAndShowTutorialView() const {
    tutorialView->GetObject().SetActive(true);
    return *tutorialView;
}

void TutorialManager::HideTutorialView() const {
    tutorialView->GetObject().SetActive(false);
    // Cleared as well, so that the next showing starts without an old mask, hand or dialog.
    tutorialView->Clear();
}

bool TutorialManager::IsTutorialDrag() const { return tutorialView && tutorialView->isPlayingDrag; }

void TutorialManager::RegisterWidget(std::string_view key, Ref<RectTransform> target) {
    tutorialTargets[std::string(key)] = std::move(target);
}

void TutorialManager::RemoveWidget(std::string_view key) { tutorialTargets.erase(std::string(key)); }

Ref<RectTransform> TutorialManager::GetWidget(std::string_view key) const {
    // The map's std::less<> lets it search by the view itself, without building a string.
    const auto found = tutorialTargets.find(key);
    return found == tutorialTargets.end() ? nullptr : found->second;
}

}  // namespace hx
