/*
 * Runs four short battle lessons, each of which pauses the fight, shows a prompt and then watches
 * for the command or the change that ends it. The checks are made to be called repeatedly: a flag
 * set along with the prompt keeps it from being built twice and holds back the finish test until
 * it is up. The battlefield queries supply the units, and the shared overlay shows the gesture.
 * The two drag lessons also block dragging of the map, so they must end through the routine that
 * releases it.
 */
#include "tutorial/steps/command_steps.h"

#include <algorithm>

#include "battle/base/battle_world.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/spawn_request.h"
#include "battle/flow/time_system.h"
#include "battle/hud/battle_info_view.h"
#include "tutorial/steps/battlefield.h"
#include "tutorial/steps/guidance.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

using battlefield::Fighter;

constexpr int PREFERRED_ROLE = 100001;
constexpr float SKILL_TARGET_RANGE = 2;
constexpr Vec2 UNIT_HOLE{60, 60};
constexpr Vec2 RETREAT_DRAG{-300, 0};
constexpr Vec2 TARGET_TEXT_OFFSET{0, -130};
constexpr Vec2 RETREAT_TEXT_OFFSET{0, 150};
constexpr Vec2 ATTACK_TEXT_OFFSET{-100, 130};

/// The hero stands in when no unit has the preferred role.
std::optional<Fighter> FindUnitToCommand(const World& world) {
    std::optional<Fighter> hero;
    // The loop has to finish before the hero is returned, since a unit with the preferred role may
    // come later in the list. Nothing is returned while neither has spawned.
    for (const Fighter& fighter : battlefield::Fighters(world)) {
        const auto* role = world.TryGet<TemplateComponent>(fighter.entity);
        if (role && role->id == PREFERRED_ROLE) return fighter;
        if (fighter.combat->isPlayer) hero = fighter;
    }
    return hero;
}

std::optional<Fighter> FindNearestEnemy(const World& world, Vec3 position) {
    std::vector<Fighter> enemies = battlefield::Fighters(world);
    // Erasing keeps the spawn order and min_element returns the first of equals, so the older of
    // two equally near enemies is chosen. With no living enemy the result is end, which must not
    // be dereferenced.
    std::erase_if(enemies, std::not_fn(&Fighter::IsLivingEnemy));
    const auto nearest = std::ranges::min_element(
        enemies, {}, [position](const Fighter& enemy) { return DistanceSquared(enemy.position, position); });
    return nearest == enemies.end() ? std::nullopt : std::optional(*nearest);
}

bool IsHurtRangedFriend(const World& world, const Fighter& fighter) {
    // Only the red camp is ruled out, and the hero is not excluded. Health is a share here: 0.99
    // counts as hurt, exactly 1 does not.
    return !fighter.IsEnemy() && !fighter.combat->attackTypeIsMelee() &&
           world.Get<AttributeComponent>(fighter.entity).HPPercent() < 1;
}

void AskToDragUnit(Vec2 from, Vec2 to) {
    TutorialView& overlay = guidance::Overlay();
    overlay.MaskRect(from, UNIT_HOLE, true);
    overlay.PlayBorderFade();
    overlay.PlayHandDragAnimation(from, to);
    // The map stays blocked until EndCommandLesson releases it, so a step that calls this must end
    // there.
    TutorialManager::Instance().BlockDragMap();
}

bool HasReleasedCommand() { return battlefield::PlayerInput().moveAttackInfo.indicatorTrigger; }

// Zero means that the command was aimed at open ground. The retreat lesson wants exactly that,
// while the attack lesson wants at least one unit.
bool IsCommandOnUnits() { return battlefield::Commands().lastIndicatorSearchEntitiesCount > 0; }

void EndCommandLesson(const std::string& finishEvent) {
    TimeSystem::ResumePause();
    guidance::HideOverlay();
    TutorialManager::Instance().ReleaseDragMap();
    guidance::Report(finishEvent);
}

}  // namespace

std::vector<TutorialStep> TutorialStepDragToSelectTarget::GetNextStepIds() const {
    using enum TutorialStep;
    return {TriggerSkill, DragFarFromEnemy, FirstGetRelics, ClickAttackButton, ClickRevive, ClickUnlockDifficulty};
}

void TutorialStepDragToSelectTarget::OnCheckStep() {
    if (BattlePhase::Current().isTestMode) return;
    if (const Ref<BattleInfoView> hud = UIManager::Instance().TryGet<BattleInfoView>()) hud->HidePauseButton();
    // Called on each check and not only with the prompt, so the pause is in force from the first
    // check on.
    TimeSystem::Pause();

    if (!isFindNiuAndEnemy) ShowDrag();
    // The flag is read again because ShowDrag may just have set it. Success goes straight on to
    // the finish test in this check; failure leaves the search to the next one.
    if (!isFindNiuAndEnemy) return;
    const std::vector<Entity>& dragged = battlefield::PlayerInput().targetEntities;
    // All three must hold in the same check, so releasing some other unit, or this one over open
    // ground, does not end the lesson.
    if (std::ranges::count(dragged, niuEntity) > 0 && IsCommandOnUnits() && HasReleasedCommand()) isFinish = true;
}

void TutorialStepDragToSelectTarget::ShowDrag() {
    const std::optional<Fighter> unit = FindUnitToCommand(*battleWorld);
    const std::optional<Fighter> enemy = unit ? FindNearestEnemy(*battleWorld, unit->position) : std::nullopt;
    if (!enemy) return;

    // The camera aims at the midpoint so that both ends of the drag can be seen: units at x 2 and
    // x 6 give 4. It is told to move before the screen points are read, since those depend on
    // where it stands.
    battlefield::BringIntoView((unit->position + enemy->position) / 2.0f);
    const Vec2 point = guidance::ScreenPointOf(unit->position);
    AskToDragUnit(point, guidance::ScreenPointOf(enemy->position));
    guidance::Overlay().SetMaskInput(true);
    guidance::Say("tutorial_dialogue_step_drag_to_select_target", point + TARGET_TEXT_OFFSET);
    niuEntity = unit->entity;
    isFindNiuAndEnemy = true;
    guidance::Report("Guide_Attack_Start");
}

void TutorialStepDragToSelectTarget::OnStepEnd() { EndCommandLesson("Guide_Attack_Finish"); }

void TutorialStepTriggerSkill::OnCheckStep() {
    if (BattlePhase::Current().isTestMode) return;
    if (!isTriggedSkill) {
        const std::optional<Fighter> hero = battlefield::Hero(*battleWorld);
        // The target is sought only for a hero who can cast now. A miss at this or the next test
        // leaves the flag false, so the following check starts over with fresh units.
        if (!hero || !battlefield::IsReadyToCast(*hero)) return;
        // The last argument lets dead enemies count as targets too.
        const std::optional<Fighter> target =
            battlefield::FindSkillTarget(*battleWorld, *hero, SKILL_TARGET_RANGE, false);
        if (!target || !battlefield::ShowSkillPrompt(*hero, *target)) return;
        isTriggedSkill = true;
        guidance::Report("Guide_Use_Skill_Start");
    }
    if (battlefield::HasCastAtUnit()) isFinish = true;
}

// The map is not released here, because this lesson does not block it.
void TutorialStepTriggerSkill::OnStepEnd() {
    TimeSystem::ResumePause();
    guidance::HideOverlay();
    guidance::Report("Guide_Use_Skill_Finish");
}

void TutorialStepDragFarFromEnemy::OnCheckStep() {
    if (BattlePhase::Current().isTestMode) return;
    if (!isFindHurtFriend) ShowDrag();
    if (isFindHurtFriend && HasReleasedCommand() && !IsCommandOnUnits()) isFinish = true;
}

void TutorialStepDragFarFromEnemy::ShowDrag() {
    const std::vector<Fighter> fighters = battlefield::Fighters(*battleWorld);
    // Takes the first match in spawn order, which need not be the most hurt unit or the nearest to
    // an enemy.
    const auto hurt = std::ranges::find_if(
        fighters, [this](const Fighter& fighter) { return IsHurtRangedFriend(*battleWorld, fighter); });
    if (hurt == fighters.end()) return;

    battlefield::BringIntoView(hurt->position);
    const Vec2 point = guidance::ScreenPointOf(hurt->position);
    // The end point lies 300 pixels to the left on the screen, whatever the distance in the world:
    // a unit at (800, 400) gets a drag to (500, 400).
    AskToDragUnit(point, point + RETREAT_DRAG);
    guidance::Say("tutorial_dialogue_step_drag_far_away", point + RETREAT_TEXT_OFFSET);
    // Paused only now that a hurt unit is found. A pause during the search could keep units from
    // being hurt at all, and the lesson would wait on.
    TimeSystem::Pause();
    isFindHurtFriend = true;
    guidance::Report("Guide_Runaway_Start");
}

void TutorialStepDragFarFromEnemy::OnStepEnd() { EndCommandLesson("Guide_Runaway_Finish"); }

void TutorialStepClickAttackButton::OnCheckStep() {
    const Ref<RectTransform> button = guidance::ActiveWidget(TutorialStepWidget::INDICATOR_SKILL_ATTACK_BUTTON);
    // One condition serves two ends. Before the prompt it merely delays the lesson; after it, a
    // button that has gone, or a fight that is over, finishes the step, so the prompt does not
    // outlast what it points at.
    if (!battlefield::IsBattling() || !button) {
        if (isProcessing) isFinish = true;
        return;
    }
    if (isProcessing) return;

    const std::vector<Fighter> fighters = battlefield::Fighters(*battleWorld);
    const auto enemy = std::ranges::find_if(fighters, &Fighter::IsLivingEnemy);
    if (enemy == fighters.end()) return;

    battlefield::BringIntoView(enemy->position);
    TimeSystem::Pause();
    isProcessing = true;
    guidance::AskForTap(*button, "tutorial_dialogue_step_click_attack_button", ATTACK_TEXT_OFFSET);
    guidance::Report("Guide_Auto_Attack_Start");
}

void TutorialStepClickAttackButton::OnStepEnd() { EndCommandLesson("Guide_Auto_Attack_Finish"); }

}  // namespace hx
