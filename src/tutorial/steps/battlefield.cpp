/*
 * Answers the tutorial steps' questions about the running battle and draws the skill prompt. Each
 * query gathers its units anew from the world through one shared helper, so nothing is kept
 * between calls. A step asks first whether the hero can cast, then for a target, then for the
 * prompt. The prompt pauses the fight and leaves it paused, so the step that asked for it has to
 * resume time.
 */
#include "tutorial/steps/battlefield.h"

#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/power_system.h"
#include "battle/flow/time_system.h"
#include "battle/hud/aiming/battle_skill_icon.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "engine/navigation/spatial_partition.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "tutorial/steps/guidance.h"

namespace hx::battlefield {
namespace {

/// In fractions of the screen.
constexpr Rect CENTRAL_BOX{0.3f, 0.3f, 0.4f, 0.4f};
constexpr int POWER_TO_EXCEED = 4;
constexpr float SKILL_DRAG_PIXELS = 100;
constexpr Vec2 SKILL_TEXT_OFFSET{0, 200};

// A unit counts only when it has all four components; one that lacks any is left out, not half
// filled. Position, camp and state are copied, but combat stays a pointer into the world's own
// component.
std::optional<Fighter> FighterOf(const World& world, Entity entity) {
    const auto* transform = world.TryGet<LocalTransform>(entity);
    const auto* camp = world.TryGet<UnitCamp>(entity);
    const auto* brain = world.TryGet<UnitBrain>(entity);
    const auto* combat = world.TryGet<CombatComponent>(entity);
    if (!transform || !camp || !brain || !combat) return std::nullopt;
    return Fighter{entity, transform->position, camp->camp, brain->State(), combat};
}

}  // namespace

bool IsBattling() { return BattlePhase::Current().stateType == BattleStateType::Battling; }

const CommandSystem::Singleton& Commands() { return ECSHelper::GetSingletonComponent<CommandSystem::Singleton>(); }

const InputSystem::InputData& PlayerInput() { return ECSHelper::GetSingletonComponent<InputSystem::InputData>(); }

std::vector<Fighter> Fighters(const World& world) {
    std::vector<Fighter> fighters;
    for (const Entity agent : world.Entities<AgentShape>()) {
        if (const std::optional<Fighter> fighter = FighterOf(world, agent)) fighters.push_back(*fighter);
    }
    return fighters;
}

std::optional<Fighter> Hero(const World& world) { return FighterOf(world, Commands().player); }

void BringIntoView(Vec3 position) {
    // The box reaches from 0.3 to 0.7 on both axes: a point at (0.5, 0.6) leaves the camera alone,
    // one at (0.8, 0.5) turns it.
    if (CENTRAL_BOX.Contains(Vec2(Camera::Main()->WorldToViewportPoint(position)))) return;
    BattleStageCamera::Current()->CameraRig()->LookAtPosition(position);
}

bool IsReadyToCast(const Fighter& hero) {
    // The phase is tested first, so the power singleton is not looked up outside a running battle.
    return IsBattling() && ECSHelper::GetSingletonComponent<PowerSystem::Singleton>().HasEnoughPower(POWER_TO_EXCEED) &&
           PowerSystem::coolDown <= 0 && hero.state != UnitBrainState::Rescue;
}

std::optional<Fighter> FindSkillTarget(const World& world, const Fighter& hero, float range, bool mustBeAlive) {
    std::optional<Fighter> target;
    // Squares are compared, so no root is needed. A range of 2 gives a bound of 4, and an enemy
    // exactly 2 away is refused. The bound shrinks with each accepted enemy, so of two equally
    // near ones the first stays.
    float bound = range * range;
    for (const Fighter& fighter : Fighters(world)) {
        const bool isCandidate = mustBeAlive ? fighter.IsLivingEnemy() : fighter.IsEnemy();
        const float distance = DistanceSquared(fighter.position, hero.position);
        if (!isCandidate || distance >= bound) continue;
        target = fighter;
        bound = distance;
        // With enemies at squared distances 3, 2 and 1, the second being the hero's target, the
        // search stops at 2 and does not reach 1.
        if (fighter.entity == hero.combat->targetEntity) break;
    }
    return target;
}

bool ShowSkillPrompt(const Fighter& hero, const Fighter& target) {
    const auto skill = guidance::FirstCellOf<BattleSkillIcon>(TutorialStepWidget::INDICATOR_SKILL_CONTENT);
    // Tested before the pause, so a false return leaves the fight and the overlay untouched.
    if (!skill) return false;

    TimeSystem::Pause();
    BringIntoView(hero.position);

    const Vec3 toTarget = target.position - hero.position;
    // World x and z serve as screen x and y, and the length is fixed. An offset of (3, 5, 4) gives
    // the direction (0.6, 0.8), so the hand ends at the centre plus (60, 80).
    const Vec2 direction = Normalize(Vec2(toTarget.x, toTarget.z));
    const RectTransform& icon = skill->imageIcon->GetRectTransform();
    const Vec2 center = TutorialView::CenterOf(icon);
    TutorialView& overlay = guidance::Overlay();
    overlay.MaskRectTransform(icon, true);
    overlay.PlayBorderFade();
    overlay.PlayHandDragAnimation(center, center + direction * SKILL_DRAG_PIXELS);
    guidance::Say("tutorial_dialogue_step_trigger_skill", center + SKILL_TEXT_OFFSET);
    return true;
}

bool HasCastAtUnit() {
    return PlayerInput().searchInfo.indicatorTrigger && Commands().lastIndicatorSearchEntitiesCount > 0;
}

}  // namespace hx::battlefield
