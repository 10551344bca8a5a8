/*
 * Teaches moving, standing still, rescuing and casting by reading the hero's state each frame and
 * setting a flag as each part is done. Steering comes first, then standing still, and after these
 * the rescue and the skill run in the same frames. Those two share the overlay, so the rescue is
 * silent while the skill prompt shows. The move prompt pauses the time until the hero obeys.
 */
#include "tutorial/steps/tutorial_step_first_stage.h"

#include "app/language/language_tools.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/time_system.h"
#include "battle/flow/tutorial_fight.h"
#include "engine/scene/time.h"
#include "tutorial/steps/battlefield.h"
#include "tutorial/steps/guidance.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float NEAR_ENEMY_RANGE = 6;
constexpr float SKILL_TARGET_RANGE = 4;
constexpr float PRAISE_SECONDS = 2;

}  // namespace

void TutorialStepFirstStage::OnCheckStep() {
    // Stands before the guards, so the step can end even when no hero is found.
    if (BattlePhase::Current().stateType == BattleStateType::End) isFinish = true;
    if (!battlefield::IsBattling()) return;
    const std::optional<battlefield::Fighter> hero = battlefield::Hero(*battleWorld);
    if (!hero) return;

    if (const Ref<RectTransform> dayLife = guidance::Widget(TutorialStepWidget::BATTLE_DAYLIFE_CONTENT)) {
        const float canvasScale = UIManager::Instance().UIRoot().LossyScale().y;
        // Screen y grows upwards, so the text stands below the bar: at a scale of 2, 500 pixels
        // lower. Without the widget the last position stays.
        dialogPos = TutorialView::CenterOf(*dayLife) - Vec2(0, DIALOG_HEIGHT * canvasScale);
    }

    if (!isPlayedMoveTutorialFinish) {
        TeachSteering(*hero);
    } else if (!isFinishMove) {
        TeachStandingStill(*hero);
    } else {
        // The order matters: the rescue clears the mask and the hand, which would wipe a skill
        // prompt shown earlier in the same frame.
        if (!isTriggedSkill && !isFinishRescueStep) TeachRescue();
        if (!isFinishSkillStep) TeachSkill(*hero);
    }
}

void TutorialStepFirstStage::TeachSteering(const battlefield::Fighter& hero) {
    const bool isAttacking = hero.state == UnitBrainState::Attack;
    // Moving counts only after the prompt has been shown; an attack counts with or without it.
    const bool hasObeyed = isPlayedMoveTutorial && hero.state == UnitBrainState::Move;
    if (!isAttacking && !hasObeyed) {
        if (!isPlayedMoveTutorial) ShowMovePrompt();
        return;
    }

    isPlayedMoveTutorialFinish = true;
    // An attacking hero skips the lesson on standing still; a moving one goes on to it.
    isFinishMove = isAttacking;
    TutorialView& overlay = guidance::Overlay();
    overlay.HideClick();
    overlay.HideFloatText();
    overlay.ClearMaskRect();
    if (isPlayedMoveTutorial) TimeSystem::ResumePause();
}

void TutorialStepFirstStage::ShowMovePrompt() {
    const Ref<RectTransform> joystick = guidance::Widget(TutorialStepWidget::INDICATOR_MOVE_POS);
    if (!joystick) return;

    TutorialView& overlay = guidance::Overlay();
    overlay.ClearMaskRect();
    // Comes after ClearMaskRect, because it darkens the whole screen and clearing later would undo
    // that.
    overlay.ShowMovePlayerHand(TutorialView::CenterOf(*joystick));
    overlay.ShowFloatText(LanguageTools::GetText("tutorial_dialogue_step_first_stage_touch_to_move"));
    overlay.HideDialog();
    TimeSystem::Pause();
    isPlayedMoveTutorial = true;
    guidance::Report("Guide_Tutorial_Stage_Start");
}

void TutorialStepFirstStage::TeachStandingStill(const battlefield::Fighter& hero) {
    for (const battlefield::Fighter& fighter : battlefield::Fighters(*battleWorld)) {
        if (!fighter.IsEnemy()) continue;
        if (fighter.combat->isDead()) firstEnemyIsDead = true;
        if (Distance(fighter.position, hero.position) < NEAR_ENEMY_RANGE) {
            guidance::Say("tutorial_dialogue_step_first_stage_stop_move_to_attack", dialogPos);
            guidance::Overlay().ClearMaskRect();
            break;
        }
    }
    isFinishMove = firstEnemyIsDead;
}

void TutorialStepFirstStage::TeachRescue() {
    TutorialView& overlay = guidance::Overlay();
    if (battlefield::Commands().friendEntities.size() == TUTORIAL_PARTY_SIZE) {
        isFinishRescueStep = true;
        overlay.HideDialog();
        return;
    }
    if (const auto message = ChooseRescueMessage()) guidance::Say(*message, dialogPos);
    overlay.ClearMaskRect();
    overlay.HideClick();
}

std::optional<std::string_view> TutorialStepFirstStage::ChooseRescueMessage() {
    const auto& loot = ECSHelper::GetSingletonComponent<DropSystem::Singleton>();
    const int usableScissors = loot.GetAvailableScissorCount();
    // A fall in the count is taken as a use. From 2 to 1, the praise shows for 2 seconds and 1
    // becomes the new mark; another fall meanwhile starts the 2 seconds again.
    if (usableScissors < lastScissorCount) {
        timeToShowBecomeMorePower = PRAISE_SECONDS;
        lastScissorCount = usableScissors;
    }
    if (timeToShowBecomeMorePower > 0) {
        timeToShowBecomeMorePower -= Time::Delta();
        return "tutorial_dialogue_step_first_stage_become_more_power";
    }

    lastScissorCount = usableScissors;
    if (usableScissors > 0) return "tutorial_dialogue_step_first_stage_rescue_friend";
    if (loot.GetScissorCount() > 0) return "tutorial_dialogue_step_first_stage_kill_enemy";
    return std::nullopt;
}

void TutorialStepFirstStage::TeachSkill(const battlefield::Fighter& hero) {
    if (!isTriggedSkill) {
        const bool isAboutToCast = hero.combat->IsWantTriggerSkill() && !hero.combat->WantTriggerSkillIsAttack();
        if (isAboutToCast || !battlefield::IsReadyToCast(hero)) return;
        const auto target = battlefield::FindSkillTarget(*battleWorld, hero, SKILL_TARGET_RANGE, true);
        // Stays false while there is no target or the prompt is not shown, so the next frame tries
        // again.
        isTriggedSkill = target && battlefield::ShowSkillPrompt(hero, *target);
    }
    if (!isTriggedSkill || !battlefield::HasCastAtUnit()) return;

    isFinishSkillStep = true;
    // Lets TeachRescue speak again if the party is not yet full.
    isTriggedSkill = false;
    guidance::Overlay().Clear();
    TimeSystem::ResumePause();
}

void TutorialStepFirstStage::OnStepEnd() {
    // The fight may end while a prompt still holds the time, so it is resumed here regardless.
    TimeSystem::ResumePause();
    guidance::HideOverlay();
    guidance::Report("Guide_Tutorial_Stage_Finish");
}

}  // namespace hx
