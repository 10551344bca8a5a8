/*
 * Fights in short reactions: each Step reads the fighters from the world, picks a direction and an
 * aim, and turns them into touches with two fingers. The steering finger stays down from one step
 * to the next, and _isSteering remembers that; the aiming finger goes down and up within one
 * TryCast. The hero either walks or casts, so the joystick is released before a cast is tried.
 * Whoever stops calling Step has to call LetGo, or the hero keeps walking. With a skill other than
 * Sensible, Step only lets time pass.
 */
#include "driver/autopilot/fight_pilot.h"

#include <algorithm>

#include "battle/combat/loot/drop_system.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/flow/time_system.h"
#include "battle/hud/aiming/battle_skill_icon.h"
#include "engine/ecs/local_transform.h"
#include "engine/ui/image.h"
#include "tutorial/steps/battlefield.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_step_widget.h"

namespace hx {
namespace {

using battlefield::Fighter;

// The two gestures need different fingers, so that a touch for aiming is not taken for the one on
// the joystick.
constexpr int STEERING_FINGER = 0;
constexpr int AIMING_FINGER = 1;
constexpr Vec2 JOYSTICK{310, 420};
constexpr float JOYSTICK_PIXELS = 150;
constexpr float AIM_PIXELS_PER_UNIT = 20;
constexpr float SHORTEST_AIM = 1.5f;
constexpr float REACTION_SECONDS = 0.2f;
constexpr int AIM_FRAMES = 4;

constexpr float DANGER_MARGIN = 0.8f;
constexpr float CLOSE_RANGE = 3;
constexpr float SWORD_RANGE = 4;
constexpr float CASTING_RANGE = 7;
constexpr float CROWD_RADIUS = 2.5f;
constexpr float RESCUE_RANGE = 1.4f;
constexpr float COVER_RANGE = 1.5f;
constexpr float LOW_HP_SHARE = 0.3f;

/// The living enemies, nearest first.
std::vector<Fighter> EnemiesAround(const Fighter& hero) {
    std::vector<Fighter> enemies = battlefield::Fighters(World::Default());
    std::erase_if(enemies, std::not_fn(&Fighter::IsLivingEnemy));
    // Others rely on this order: ChooseDirection takes the front as the nearest enemy, and
    // ChooseAim stops at the first one out of reach.
    std::ranges::stable_sort(enemies, {},
                             [&](const Fighter& enemy) { return DistanceSquared(enemy.position, hero.position); });
    return enemies;
}

/// Out of the telegraph that the hero stands in: sideways from a lane, outwards from a disc.
std::optional<Vec3> WayOutOfDanger(const Fighter& hero) {
    // Where several telegraphs overlap, the last one visited decides. The length of the result
    // means nothing, since Steer normalizes it.
    std::optional<Vec3> way;
    World::Default().Each<AlertComponent, Ref<Transform>>(
        [&](Entity, const AlertComponent& alert, const auto& picture) {
            const Ref<Transform> shape = picture ? picture->Find("dirAlert") : nullptr;
            if (!shape) return;
            const Vec3 offset = hero.position - shape->Position();
            // The margin makes the hero leave before the very edge: a shape scaled 4 by 2 is
            // treated as reaching 2.8 and 1.8 from its centre.
            const Vec2 half = Vec2(shape->LocalScale()) / 2.f + DANGER_MARGIN;
            // The hero's place along the shape's own axes, so that a turned lane can be tested
            // like an upright box.
            const Vec2 local{glm::dot(offset, shape->Right()), glm::dot(offset, shape->Up())};
            if (alert.alertType == AlertType::Directly || alert.alertType == AlertType::SelfRoundedDir) {
                // The sign of local.y picks the side of the lane that the hero is already on,
                // which is the shorter way out.
                if (std::abs(local.x) < half.x && std::abs(local.y) < half.y)
                    way = shape->Up() * std::copysign(1.f, local.y);
            } else if (Length(local) < half.x) {
                // At the exact centre there is no outward direction, and a zero would read as
                // standing still, so any fixed one serves.
                way = offset == VEC_ZERO ? VEC_RIGHT : offset;
            }
        });
    return way;
}

/// To the nearest captive that can be freed; zero once the hero is there.
std::optional<Vec3> WayToCaptive(const Fighter& hero) {
    const World& world = World::Default();
    if (world.Singleton<DropSystem::Singleton>().GetAvailableScissorCount() <= 0) return std::nullopt;
    std::optional<Vec3> way;
    world.Each<RescueComponent, LocalTransform>(
        [&](Entity, const RescueComponent& captive, const LocalTransform& place) {
            const Vec3 offset = place.position - hero.position;
            if (!captive.isRescueSuccess && (!way || Length(offset) < Length(*way))) way = offset;
        });
    // Zero and nothing differ for the caller: zero holds the hero in place beside the captive,
    // while nothing lets it weigh its other reasons to move. A captive at 1.2 gives zero, and one
    // at 2 gives the way there.
    return way && Length(*way) < RESCUE_RANGE ? VEC_ZERO : way;
}

/// To the nearest friend who still stands, while the hero is not beside one. Running from the enemy alone would be a
/// chase without end, for the hero is the fastest on the field.
std::optional<Vec3> WayToCover(const Fighter& hero) {
    std::optional<Vec3> way;
    for (const Fighter& other : battlefield::Fighters(World::Default())) {
        if (other.entity == hero.entity || other.IsEnemy() || !other.combat->isAlive) continue;
        const Vec3 offset = other.position - hero.position;
        if (!way || Length(offset) < Length(*way)) way = offset;
    }
    // A friend within 1.5 counts as cover already reached, so the hero stops and can cast again.
    return way && Length(*way) > COVER_RANGE ? way : std::nullopt;
}

/// The party fights only while it stands, so it moves only for a reason.
Vec3 ChooseDirection(const Fighter& hero, const std::vector<Fighter>& enemies) {
    // The reasons are tried by urgency: a telegraph first, then a captive, then cover when badly
    // hurt, and last an enemy that won't come.
    if (const auto way = WayOutOfDanger(hero)) return *way;

    const Vec3 toEnemy = enemies.empty() ? VEC_ZERO : enemies.front().position - hero.position;
    const bool isPressed = !enemies.empty() && Length(toEnemy) < CLOSE_RANGE;
    // An enemy closer than 3 units puts the rescue off.
    if (const auto way = WayToCaptive(hero); way && !isPressed) return *way;
    if (enemies.empty()) return VEC_ZERO;

    const bool isHunted = enemies.front().combat->targetEntity == hero.entity;
    if (isPressed && isHunted && World::Default().Get<AttributeComponent>(hero.entity).HPPercent() < LOW_HP_SHARE) {
        if (const auto way = WayToCover(hero)) return *way;
    }
    // Only an enemy that isn't following and stands beyond 4 units is worth walking to; any other
    // is left to come to the party.
    const bool staysAway = enemies.front().state != UnitBrainState::Follow && Length(toEnemy) > SWORD_RANGE;
    const bool isBusy = hero.state == UnitBrainState::Attack || hero.state == UnitBrainState::Follow;
    return staysAway && !isBusy ? toEnemy : VEC_ZERO;
}

/// From the hero to the enemy within reach that has the most others around it.
std::optional<Vec3> ChooseAim(const Fighter& hero, const std::vector<Fighter>& enemies) {
    const float reach = hero.combat->attackTypeIsMelee() ? SWORD_RANGE : CASTING_RANGE;
    std::optional<Vec3> aim;
    ptrdiff_t largestCrowd = 0;
    for (const Fighter& enemy : enemies) {
        // This can stop the search only because the enemies are sorted by distance.
        if (Distance(enemy.position, hero.position) > reach) break;
        const auto crowd = std::ranges::count_if(
            enemies, [&](const Fighter& other) { return Distance(other.position, enemy.position) < CROWD_RADIUS; });
        // Each enemy counts itself, so the first one in reach always gives an aim. A tie keeps the
        // nearer one, and enemies out of reach still add to a crowd.
        if (crowd <= largestCrowd) continue;
        largestCrowd = crowd;
        aim = enemy.position - hero.position;
    }
    return aim;
}

}  // namespace

void FightPilot::Step() {
    const std::optional<Fighter> hero = battlefield::Hero(World::Default());
    if (hero && _skill == Skill::Sensible) {
        const std::vector<Fighter> enemies = EnemiesAround(*hero);
        // A fight that stands still here waits for the tutorial's player: first to steer, later to cast.
        const bool isPrompted = TimeSystem::IsPause();
        const Vec3 direction = isPrompted ? VEC_RIGHT : ChooseDirection(*hero, enemies);
        // Aiming again would begin the wind-up anew.
        const bool isCasting = hero->combat->IsWantTriggerSkill() && !hero->combat->WantTriggerSkillIsAttack();
        const std::optional<Vec3> aim = isCasting && !isPrompted ? std::nullopt : ChooseAim(*hero, enemies);
        // The finger has to be up before the cast, or the hero would go on walking through it.
        if (isPrompted || direction == VEC_ZERO) LetGo();
        // A running fight allows a cast only while the hero has no reason to move. At a prompt the
        // cast is tried first, and steering follows when the icon takes no input yet.
        const bool hasCast = aim && (isPrompted || direction == VEC_ZERO) && TryCast(*aim);
        if (!hasCast) Steer(direction);
    }
    _game.Wait(REACTION_SECONDS);
}

void FightPilot::LetGo() {
    // Clears the flag and reads its old value in one go, so a repeated call neither releases again
    // nor spends frames.
    if (!std::exchange(_isSteering, false)) return;
    _game.Release(STEERING_FINGER);
    _game.RunFrames(2);
}

void FightPilot::Steer(Vec3 direction) {
    // A zero vector can't be normalized. This doesn't lift the finger; that is left to LetGo.
    if (direction == VEC_ZERO) return;
    if (!std::exchange(_isSteering, true)) {
        _game.Press(JOYSTICK, STEERING_FINGER);
        _game.RunFrames();
    }
    // The ground's x and z become the screen's x and y. The direction (3, 0, 4) shortens to (0.6,
    // 0.8), which puts the finger 90 right and 120 up, at (400, 540).
    _game.Move(JOYSTICK + Normalize(Vec2(direction.x, direction.z)) * JOYSTICK_PIXELS, STEERING_FINGER);
}

bool FightPilot::TryCast(Vec3 offset) {
    const Ref<RectTransform> bar = TutorialManager::Instance().GetWidget(TutorialStepWidget::INDICATOR_SKILL_CONTENT);
    const Ref<BattleSkillIcon> icon = bar ? bar->GetObject().GetComponentInChildren<BattleSkillIcon>() : nullptr;
    // Leaves before anything is touched, so Step can still steer in the same reaction.
    if (!icon || !icon->CanInput()) return false;

    const Vec2 start = icon->imageIcon->GetRectTransform().ScreenRect().Center();
    // The drag grows with the distance: an offset of (3, 0, 4) is 5 units long and gives (60, 80)
    // pixels. Anything nearer than 1.5 units still gets a drag of 30 pixels.
    const Vec2 way = Normalize(Vec2(offset.x, offset.z)) * std::max(Length(offset), SHORTEST_AIM) * AIM_PIXELS_PER_UNIT;
    _game.Press(start, AIMING_FINGER);
    _game.RunFrames(2);
    // Four moves cover a quarter of the way each, with a frame after each one so that the game
    // follows the drag.
    for (int frame = 1; frame <= AIM_FRAMES; ++frame) {
        _game.Move(start + way * (static_cast<float>(frame) / AIM_FRAMES), AIMING_FINGER);
        _game.RunFrames();
    }
    _game.RunFrames(2);
    _game.Release(AIMING_FINGER);
    return true;
}

}  // namespace hx
