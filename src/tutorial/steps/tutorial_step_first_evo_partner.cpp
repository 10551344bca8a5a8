/*
 * Leads the player through evolving three partners of one role, in stages that OnCheckStep
 * advances at most one at a time. It finds a triple and points at one model, waits for the details
 * and points at their button, waits for the choice, and then for the evolution view to open and
 * close. The places last pointed at are kept, so the overlay is redrawn only when a target has
 * moved. StartOver returns to the first stage.
 */
#include "tutorial/steps/tutorial_step_first_evo_partner.h"

#include <map>
#include <optional>

#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "app/util/utils_screen.h"
#include "battle/data/records/battle_phase.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/views/formation_actor_info_view_model.h"
#include "config/battle/role_template.h"
#include "engine/scene/time.h"
#include "player/me.h"
#include "screens/cards/partners/popup_evolution_view.h"
#include "screens/cards/partners/popup_hero_card_evolution_view.h"
#include "tutorial/steps/guidance.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr int MODELS_TO_EVOLVE = 3;
constexpr Vec3 LINEUP_CENTER{-10, 0, 0};
// Squared, to compare with DistanceSquared: a model counts within about 316 units of the centre.
constexpr float SEARCH_RANGE_SQUARED = 100000;
constexpr Vec3 MODEL_BODY_OFFSET{0, 0, 0.8f};
constexpr Vec2 MODEL_HOLE{70, 70};
constexpr Vec2 MODEL_TEXT_OFFSET{0, 260};
constexpr Vec2 BUTTON_TEXT_OFFSET{0, -150};
constexpr Vec2 CHOICE_TEXT_POSITION{0, 350};
constexpr float POPUP_SECONDS = 0.2f;
/// The details close a little before the choice opens. After this long, no choice is coming.
constexpr float HANDOVER_SECONDS = 1;

/// Nothing for the hero.
std::optional<int> PartnerRoleOf(const Ref<ActorTrigger>& model) {
    if (!model || !model->ActorInfo) return std::nullopt;
    const CardPtr card = FindById(*Me::Instance().Player->cards, model->ActorInfo->Id);
    return card ? std::optional(card->configId) : std::nullopt;
}

/// Not so for a role that needs a relic, or is the last of its line: its details have no button to point at.
bool EvolvesByNumbers(int roleId) {
    int type = 0;
    int condition = 0;
    return Me::Instance().IsCardCanEvolution(nullptr, RoleTemplateManager::Instance().Get(roleId), type, condition);
}

std::optional<int> FindTripleRole() {
    std::map<int, int> counts;
    for (const Ref<ActorTrigger>& model : BattleLineup::Current()->GetTeammatesList()) {
        const std::optional<int> role = PartnerRoleOf(model);
        // Equality makes the role's check run once, as the third model is counted. For roles 7, 5,
        // 7, 7 the fourth model returns 7. A role that fails the check is passed over and the
        // search goes on.
        if (role && ++counts[*role] == MODELS_TO_EVOLVE && EvolvesByNumbers(*role)) return role;
    }
    return std::nullopt;
}

Ref<ActorTrigger> FindCentralModel(int role) {
    Ref<ActorTrigger> nearest;
    float bound = SEARCH_RANGE_SQUARED;
    for (const Ref<ActorTrigger>& model : BattleLineup::Current()->GetTeammatesList()) {
        // An empty optional never equals a role, so null models and the hero are skipped, and the
        // model is non-null below.
        if (PartnerRoleOf(model) != role) continue;
        const float distance = DistanceSquared(model->GetTransform().Position(), LINEUP_CENTER);
        if (distance < bound) {
            bound = distance;
            nearest = model;
        }
    }
    return nearest;
}

Vec2 BodyOnScreen(const ActorTrigger& model) {
    return guidance::ScreenPointOf(model.GetTransform().Position() + MODEL_BODY_OFFSET);
}

bool IsEvolutionPlaying() { return static_cast<bool>(UIManager::Instance().TryGet<PopupEvolutionView>()); }

}  // namespace

bool TutorialStepFirstEvoPartner::LetsTouch(const Ref<ActorTrigger>& model) const {
    return targetActorTrigger == model;
}

void TutorialStepFirstEvoPartner::OnCheckStep() {
    if (BattlePhase::Current().stateType == BattleStateType::Battling || !guidance::IsLineupInView()) {
        // Only this stage is undone here. The first has nothing on the screen yet, and the later
        // ones wait where they are until the checks pass again.
        if (currentStep == Stage::step_click_evo_button) StartOver();
        return;
    }

    switch (currentStep) {
        case Stage::step_not_showCardInfo: AwaitTriplet(); break;
        case Stage::step_click_evo_button: AwaitDetails(); break;
        case Stage::step_select_to_evolve: AwaitChoice(); break;
        case Stage::step_wait_evolve_finish:
            // The view is absent both before and after the evolution, so its opening gets a stage
            // of its own. Without that, the step would finish at once.
            if (!IsEvolutionPlaying()) break;
            guidance::HideOverlay();
            currentStep = Stage::step_evo_finish;
            break;
        case Stage::step_evo_finish:
            // The flow sees the flag right after this call and ends the step in the same update.
            if (!IsEvolutionPlaying()) isFinish = true;
            break;
    }
}

void TutorialStepFirstEvoPartner::AwaitTriplet() {
    const std::optional<int> role = FindTripleRole();
    targetActorTrigger = role ? FindCentralModel(*role) : nullptr;
    if (!targetActorTrigger) return;

    // The mask must be set first, as the border fade reads its end size from the hole: here 70.
    PointAtModel();
    guidance::Overlay().PlayBorderFade();
    guidance::Report("Guide_First_Evo_Partner_Start");
    isProcessing = true;
    currentStep = Stage::step_click_evo_button;
}

void TutorialStepFirstEvoPartner::PointAtModel() {
    _modelPoint = BodyOnScreen(*targetActorTrigger);
    TutorialView& overlay = guidance::Overlay();
    overlay.MaskRect(_modelPoint, MODEL_HOLE, true);
    overlay.ShowClick(_modelPoint);
    overlay.SetMaskInput(true);
    guidance::Say("tutorial_dialogue_step_first_evo_partner", _modelPoint + MODEL_TEXT_OFFSET);
}

void TutorialStepFirstEvoPartner::AwaitDetails() {
    // The button is looked for first, so open details move the lesson on even if the model has
    // gone.
    if (guidance::Widget(TutorialStepWidget::CARD_INFO_EVO_BUTTON)) {
        // A second tap would close the popup, and leave the veil around a button that is gone.
        TutorialView& overlay = guidance::Overlay();
        overlay.SetMaskInput(true);
        overlay.BlockAllInput();
        _highlightTime = Time::Now() + POPUP_SECONDS;
        // Emptied so that the first look at the button counts as a move and draws the highlight.
        _buttonRect = {};
        _secondsWithoutButton = 0;
        currentStep = Stage::step_select_to_evolve;
    } else if (!targetActorTrigger) {
        StartOver();
    } else if (!Utils::IsTouching() && BodyOnScreen(*targetActorTrigger) != _modelPoint) {
        PointAtModel();
    }
}

void TutorialStepFirstEvoPartner::AwaitChoice() {
    TutorialView& overlay = guidance::Overlay();
    if (UIManager::Instance().TryGet<PopupHeroCardEvolutionView>()) {
        overlay.ShowDialog(LanguageTools::GetText("tutorial_dialogue_step_first_evo_partner_select_one"),
                           CHOICE_TEXT_POSITION, TutorialView::DialogAlign::Bottom);
        overlay.SetMaskInput(false);
        overlay.HideClick();
        // This also lifts the full block that AwaitDetails set, which would keep the player from
        // choosing.
        overlay.ClearMaskRect();
        currentStep = Stage::step_wait_evolve_finish;
        return;
    }
    if (Time::Now() >= _highlightTime && !Utils::IsTouching()) PointAtButton();
}

void TutorialStepFirstEvoPartner::PointAtButton() {
    const Ref<RectTransform> button = guidance::Widget(TutorialStepWidget::CARD_INFO_EVO_BUTTON);
    if (!button || !button->GetObject().IsActiveInHierarchy()) {
        _secondsWithoutButton += Time::Delta();
        if (_secondsWithoutButton > HANDOVER_SECONDS) StartOver();
        return;
    }
    const Ref<RectTransform> highlight = RectOf(button->GetChild(0).GetObject());
    // Runs every frame; without this test the border fade would start anew each time.
    if (highlight->ScreenRect() == _buttonRect) return;

    _buttonRect = highlight->ScreenRect();
    guidance::AskForTap(*highlight, "tutorial_dialogue_step_first_evo_partner_click_evo_button", BUTTON_TEXT_OFFSET);
    guidance::Overlay().PlayBorderFade();
}

void TutorialStepFirstEvoPartner::StartOver() {
    guidance::HideOverlay();
    // The flow reads this after the call and then lets go of the step.
    isProcessing = false;
    currentStep = Stage::step_not_showCardInfo;
}

void TutorialStepFirstEvoPartner::OnStepEnd() {
    // Needed here too, since TryFinishStep can end the step at a stage where the overlay is still
    // up.
    guidance::HideOverlay();
    SdkWrapper::Instance().ReportEventShuShu("First_Evo_Partner");
    guidance::Report("Guide_First_Evo_Partner_Finish");
}

}  // namespace hx
