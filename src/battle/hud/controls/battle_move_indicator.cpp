/*
 * Turns a finger's drag, or the keys while no finger holds the pad, into move commands for the
 * hero. The touch handlers record where the finger is and place the pad, while Update picks the
 * source and issues the command, so a held finger keeps steering without new events. Letting go of
 * either source releases the move at the hero's own position. The world must be set before the
 * first Update or touch end, since both reach the hero through it.
 */
#include "battle/hud/controls/battle_move_indicator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/base/logging/log_manager.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/commands/input_system.h"
#include "battle/hud/party.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace hx {

namespace {

const ILog& LOG = LogManager::GetLogger<BattleMoveIndicator>();

/// Sends the party a little way ahead of the hero. `dir` is a direction on the screen.
void Steer(World& world, Vec2 dir) {
    const Entity hero = party::Hero(world);
    if (!hero) return;
    const Vec3 step = Vec3(dir.x, 0, dir.y) * CommandSystem::MoveCommandDirLength;
    // Screen x and y become world x and z. The angle about the up axis is 0 for a drag to the
    // right and -90 for one straight up, because y is negated.
    const Quat facing = AngleAxis(std::atan2(-dir.y, dir.x) * RAD_TO_DEG, VEC_UP);
    InputSystem::SetCommand(world, {}, party::PositionOf(world, hero) + step, facing);
}

void Halt(World& world) {
    if (const Entity hero = party::Hero(world)) {
        InputSystem::ReleaseMoveAttackIndicator(world, party::PositionOf(world, hero), true);
    }
}

}  // namespace

REGISTER_COMPONENT(BattleMoveIndicator);

void BattleMoveIndicator::Describe(Fields& fields) { fields("moveBG", moveBG)("moveIndicator", moveIndicator); }

void BattleMoveIndicator::SetWorld(World& world) {
    _world = WorldRef(world);
    world.Held<BattleControls>().joystick = this;
}

void BattleMoveIndicator::Awake() { originPosition = moveBG->AnchoredPosition(); }

bool BattleMoveIndicator::HasInputDir(Vec3& dir) const {
    dir = {inputDir.x, 0, inputDir.y};
    return isTouching;
}

void BattleMoveIndicator::Update() {
    if (isTouching) {
        FollowFinger();
    } else {
        FollowKeys();
    }
}

void BattleMoveIndicator::FollowFinger() {
    const Vec2 delta = inputPos - beginDragPos;
    inputDir = Normalize(delta);
    // The knob follows the finger up to its limit: a drag of length 50 puts it at 50, one of
    // length 300 at 175.
    moveIndicator->SetAnchoredPosition(inputDir * std::min(Length(delta), dragRadius));
    // A finger resting exactly where it landed has no direction, so no command is sent.
    if (delta != Vec2(0)) Steer(*_world, inputDir);
}

void BattleMoveIndicator::FollowKeys() {
    Vec3 dir;
    const bool isSteering =
        _world->Held<BattlePhase>().stateType == BattleStateType::Battling && InputSystem::InputDir(*_world, dir);
    // The previous state is kept so that the release is sent once, on the first update without key
    // input, and not on each idle one. Leaving the battling phase counts as letting go too.
    const bool wasSteering = std::exchange(_isSteeredByKeys, isSteering);
    if (isSteering) {
        Steer(*_world, {dir.x, dir.z});
    } else if (wasSteering) {
        Halt(*_world);
    }
}

void BattleMoveIndicator::OnTouchBegin(const PointerEventData& event) {
    // Pointer down and drag begin both arrive here. Ignoring the later call keeps the first start
    // point, and keeps a second finger from taking over.
    if (isTouching) return;
    isTouching = true;
    _finger = event.pointerId;
    beginDragPos = inputPos = event.position;
    const Vec2 local = RectOf(GetObject())->ScreenToLocalPoint(event.position);
    LOG.InfoFormat("UIPos{0}", local);
    moveBG->SetLocalPosition({local, 0});
    moveIndicator->SetAnchoredPosition(Vec2(0));
}

void BattleMoveIndicator::OnTouchMove(const PointerEventData& event) {
    if (event.pointerId == _finger) inputPos = event.position;
}

void BattleMoveIndicator::OnTouchEnd(const PointerEventData& event) {
    // Pointer up and drag end may both report the same finger; only the first resets the pad and
    // halts the hero.
    if (!isTouching || event.pointerId != _finger) return;
    isTouching = false;
    moveBG->SetAnchoredPosition(originPosition);
    moveIndicator->SetAnchoredPosition(Vec2(0));
    Halt(*_world);
}

}  // namespace hx
