/*
 * Leads the player through the formation screen: dragging a card into the lineup, starting the
 * fight, giving a relic to a partner and tapping the revive button. Each step polls the views, the
 * lineup or the player's data from its check and draws on the one shared overlay. The card lesson
 * draws its prompt once, whereas the relic lesson redraws as the backpack opens, cells move or
 * popups appear. No drag is listened for: success is read from the lineup's count or from whom a
 * relic belongs to.
 */
#include "tutorial/steps/formation_steps.h"

#include <algorithm>

#include "app/util/utils_screen.h"
#include "battle/data/records/battle_phase.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/views/card_cell.h"
#include "battle/scene/views/formation_actor_info_view_model.h"
#include "battle/scene/views/formation_view.h"
#include "battle/scene/views/item_cell.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "player/me.h"
#include "tutorial/steps/guidance.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

// A world position, unlike the text offsets below, which are added to screen points.
constexpr Vec3 LINEUP_DROP_SPOT{-6.7f, 0, -0.8f};
constexpr Vec2 CARD_TEXT_OFFSET{200, 180};
constexpr Vec2 RELIC_TEXT_OFFSET{200, 150};
constexpr Vec2 REVIVE_TEXT_OFFSET{300, 150};
constexpr int MODELS_FOR_A_FIGHT = 5;
constexpr float OPEN_BACKPACK_ALPHA = 0.5f;
/// Where on a model the relic is dropped, as a share of its height.
constexpr float CHEST_HEIGHT = 0.75f;

/// The hero's model counts too.
bool HasPartnerInLineup() {
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    // Also false while there is no lineup, so callers need no test of their own.
    return lineup && lineup->GetTeammatesCount() > 1;
}

// Needs an existing lineup, which it does not test for; the relic lesson gets here only after
// HasPartnerInLineup has passed.
Vec2 FirstPartnerOnScreen() {
    for (const Ref<ActorTrigger>& model : BattleLineup::Current()->GetTeammatesList()) {
        if (!model || !model->ActorInfo || model->ActorInfo->IsPlayerActor) continue;
        // The lift runs along z, not y: an Offset of 2 raises the point by 1.5.
        const Vec3 lift{0, 0, model->ActorInfo->Offset * CHEST_HEIGHT};
        return guidance::ScreenPointOf(model->GetTransform().Position() + lift);
    }
    return {0, 0};
}

}  // namespace

void TutorialStepDragFriendIntoBattle::OnCheckStep() {
    // Once the formation view has been seen the flag stays set, so the pause button is hidden a
    // single time and later checks do not look the view up again.
    if (!isInFormation) {
        const Ref<FormationView> formation = UIManager::Instance().TryGet<FormationView>();
        if (!formation) return;
        formation->HidePauseButton();
        isInFormation = true;
    }
    if (!isContentCreateFinish) ShowDrag();
    // A partner who already stands in the lineup ends the step in the same check that draws the
    // prompt.
    if (isContentCreateFinish && HasPartnerInLineup()) isFinish = true;
}

void TutorialStepDragFriendIntoBattle::ShowDrag() {
    const Ref<CardCell> card = guidance::FirstCellOf<CardCell>(TutorialStepWidget::FORMATION_CARD_CONTENT);
    if (!card) return;

    const Ref<RectTransform> cell = RectOf(card->GetObject());
    const Vec2 center = TutorialView::CenterOf(*cell);
    TutorialView& overlay = guidance::Overlay();
    overlay.MaskRectTransform(*cell, true);
    overlay.PlayBorderFade();
    // The hole is cut once and does not follow the card, so a list that scrolled would carry the
    // card out of it.
    if (const auto list = card->GetObject().GetComponentInParent<ScrollRect>()) list->dragEnabled = false;
    overlay.PlayHandDragAnimation(center, guidance::ScreenPointOf(LINEUP_DROP_SPOT));
    guidance::Say("tutorial_dialogue_step_drag_to_formation", center + CARD_TEXT_OFFSET);
    guidance::Report("Guide_Formation_Start");
    // Set last, so that while no card exists the early return leaves the flag false and the next
    // check tries again.
    isContentCreateFinish = true;
}

void TutorialStepDragFriendIntoBattle::OnStepEnd() {
    guidance::HideOverlay();
    guidance::Report("Guide_Formation_Finish");
}

void TutorialStepClickBattle::OnStepStart() { guidance::Overlay().Clear(); }

void TutorialStepClickBattle::OnCheckStep() {
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    if (!lineup) return;
    // The phase decides, not a tap on the button, so the step ends however the fight was started.
    if (BattlePhase::Current().stateType == BattleStateType::Battling) {
        isFinish = true;
        return;
    }

    TutorialView& overlay = guidance::Overlay();
    overlay.SetMaskInput(false);
    // The count includes the hero, so the hand appears with four partners. It is judged anew on
    // each check: taking one out again, from 5 models to 4, hides the hand.
    if (lineup->GetTeammatesCount() < MODELS_FOR_A_FIGHT) {
        overlay.HideClick();
        overlay.HideDialog();
    } else if (const Ref<RectTransform> button = guidance::Widget(TutorialStepWidget::FORMATION_BATTLE_START)) {
        overlay.ShowClick(TutorialView::CenterOf(*button));
    }
}

void TutorialStepClickBattle::OnStepEnd() { guidance::HideOverlay(); }

void TutorialStepFirstGetRelics::OnCheckStep() {
    const std::vector<ItemPtr>& relics = Me::Instance().Player->backpackRemains->items->Items();
    // Comes before the tests of the screen, so a relic that already belongs to someone ends the
    // lesson on any screen, even if no prompt was shown.
    if (std::ranges::any_of(relics, [](const ItemPtr& relic) { return relic->belongTo > 0; })) {
        isFinish = true;
        return;
    }
    if (!UIManager::Instance().TryGet<FormationView>()) {
        // The overlay is shared, so it is hidden only on the first check after this step has left
        // the formation screen. Hiding it on each check could take away another step's prompt.
        if (justInFormationView) guidance::HideOverlay();
        // The journey may end before the next formation screen, and its relics with it.
        justInFormationView = isProcessing = false;
        return;
    }
    if (relics.empty() || !guidance::IsLineupInView()) return;
    // The flag is cleared as it is read, so the overlay is hidden once for a popup and not on each
    // check while it stays up.
    if (UIManager::Instance().HasPopup()) {
        // A popup covers the relic, and the lesson's mask would leave no way to close it.
        if (std::exchange(isProcessing, false)) guidance::HideOverlay();
        return;
    }

    justInFormationView = true;
    const Ref<RectTransform> backpack = guidance::Widget(TutorialStepWidget::FORMATION_BACKPACK_CANVAS);
    if (!backpack || !HasPartnerInLineup()) return;

    // Opacity tells whether the backpack is open, so the prompts change over halfway through its
    // fade. An alpha of 0.5 or less still counts as closed, and closing the backpack brings the
    // button's prompt back.
    if (backpack->GetObject().GetComponent<CanvasGroup>()->Alpha() > OPEN_BACKPACK_ALPHA) {
        ShowDrag();
    } else {
        AskToOpenBackpack();
    }
}

void TutorialStepFirstGetRelics::ShowDrag() {
    const bool isShowing = TutorialManager::Instance().IsTutorialDrag();
    // With the prompt up and a finger down, the player may be dragging the relic. Resetting the
    // list or cutting the hole anew would disturb that drag.
    if (isShowing && Utils::IsTouching()) return;
    const Ref<ItemCell> relic = guidance::FirstCellOf<ItemCell>(TutorialStepWidget::FORMATION_BACKPACK_CONTENT);
    if (!relic) return;
    isProcessing = true;

    // A sideways drag scrolls the relic out of the hole, and a cell that is still appearing has another size.
    if (const auto list = relic->GetComponentInParent<ScrollRect>()) {
        list->StopMovement();
        list->SetNormalizedPosition({0, 1});
    }
    const Ref<RectTransform> cell = RectOf(relic->GetObject());
    // Compared after the list is reset. A cell that has settled leaves the prompt as it is, while
    // one that grows from 80 to 100 pixels gets a new hole and a new hand path.
    if (isShowing && cell->ScreenRect() == _relicRect) return;
    _relicRect = cell->ScreenRect();

    TutorialView& overlay = guidance::Overlay();
    overlay.SetMaskInput(true);
    overlay.HideClick();
    overlay.PlayHandDragAnimation(_relicRect.Center(), FirstPartnerOnScreen());
    overlay.MaskRectTransform(*cell, true);
    // Read at the top, before the hand was started, so a redraw for a cell that moved does not
    // report the start again.
    if (!isShowing) guidance::Report("Guide_First_Get_Relics_Start");
    guidance::Say("tutorial_dialogue_step_drag_relics", _relicRect.Center() + RELIC_TEXT_OFFSET);
}

void TutorialStepFirstGetRelics::AskToOpenBackpack() {
    const Ref<RectTransform> button = guidance::Widget(TutorialStepWidget::FORMATION_BUTTON_BAG);
    if (!button) return;

    TutorialView& overlay = guidance::Overlay();
    overlay.SetMaskInput(true);
    // Both prompts use the same overlay, so each removes the other's gesture first: the drag here,
    // the tap in ShowDrag.
    overlay.ClearDragAnim();
    overlay.ShowClick(TutorialView::CenterOf(*button));
    overlay.MaskRectTransform(*button, true);
    overlay.HideDialog();
    isProcessing = true;
}

void TutorialStepFirstGetRelics::OnStepEnd() {
    guidance::HideOverlay();
    guidance::Report("Guide_First_Get_Relics_Finish");
}

void TutorialStepClickReviveButton::OnStepStart() { guidance::Overlay().Clear(); }

void TutorialStepClickReviveButton::OnCheckStep() {
    // Leaving the screen does not finish the step. With the flag dropped, the prompt can be shown
    // again on the next visit.
    if (isProcessing && !UIManager::Instance().TryGet<FormationView>()) {
        // A day that is still to be fought leaves the formation screen by itself.
        guidance::HideOverlay();
        isProcessing = false;
    }
    if (isProcessing || !guidance::IsLineupInView()) return;
    const Ref<RectTransform> button = guidance::ActiveWidget(TutorialStepWidget::FORMATION_BUTTON_REVIVE);
    if (!button) return;

    guidance::AskForTap(*button, "tutorial_dialogue_step_click_revive_button", REVIVE_TEXT_OFFSET);
    guidance::Report("Guide_Click_Revive_Start");
    isProcessing = true;
}

void TutorialStepClickReviveButton::OnStepEnd() {
    guidance::HideOverlay();
    guidance::Report("Guide_Click_Revive_Finish");
}

}  // namespace hx
