/*
 * Stores the player's aim, move command and selected units as plain data in the world's InputData
 * singleton. The setters write that record at once, while a release is also latched in the world's
 * InputReleases. OnUpdate moves the latches into the record's trigger flags and clears them, so
 * one release yields a trigger for one update. InputDir and InputAttack store nothing and ask the
 * controls when called.
 */
#include "battle/flow/commands/input_system.h"

#include <utility>

#include "app/base/logging/log_manager.h"
#include "battle/flow/commands/battle_controls.h"
#include "engine/ecs/world.h"
#include "engine/input/input.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<InputSystem>();

/// The caller may hand in the record's own list.
template <class T>
void Assign(std::vector<T>& list, std::span<const T> items) {
    // Assigning a vector from its own range is undefined, so a span that starts at the list's own
    // storage is taken to be the list itself and left alone.
    if (items.data() != list.data()) list.assign(items.begin(), items.end());
}

}  // namespace

void InputSystem::SetIndicatorInfo(World& world, std::span<const Entity> entities, const IndicatorInfo& indicatorInfo,
                                   Vec3 position, Vec3 dir) {
    SetAttack(world, indicatorInfo, position);
    InputData& input = world.Singleton<InputData>();
    Assign(input.targetEntities, entities);
    input.searchInfo.indicatorDir = dir;
}

// Leaves `indicatorDir` and the selected units as an earlier call set them. A release that is
// still latched stays pending too.
void InputSystem::SetAttack(World& world, const IndicatorInfo& indicatorInfo, Vec3 position) {
    IndicatorSearchInfo& aim = world.Singleton<InputData>().searchInfo;
    aim.indicatorInfo = indicatorInfo;
    aim.indicatorPosition = position;
    aim.indicatorEnable = true;
}

void InputSystem::ReleaseIndicator(World& world, bool isSuc) {
    IndicatorSearchInfo& aim = world.Singleton<InputData>().searchInfo;
    aim.indicatorEnable = false;
    aim.indicatorTrigger = isSuc;
    // OnUpdate overwrites the flag set above, so without this latch the release would be lost
    // there. Of two releases before one update, the later wins. The skill and the aim point stay
    // in the record for the cast to read.
    world.Held<InputReleases>().indicatorSkillTrigger = isSuc;
}

void InputSystem::SetCommand(World& world, std::span<const Entity> entities, Vec3 position, Quat quaternion) {
    InputData& input = world.Singleton<InputData>();
    Assign(input.targetEntities, entities);
    // Replaces the whole command, which also drops a trigger already in the record. A stop that is
    // still latched survives and arrives with the next update.
    input.moveAttackInfo = {.indicatorPosition = position, .indicatorQuaternion = quaternion, .indicatorEnable = true};
}

void InputSystem::PrepareMoveMultiTarget(World& world) {
    world.Singleton<InputData>().moveAttackInfo.indicatorEnable = false;
}

void InputSystem::SetMoveAttackStartPosition(World& world, Vec3 /*position*/) { PrepareMoveMultiTarget(world); }

void InputSystem::UpdateMoveAttackOffset(World& world, std::span<const Entity> entities,
                                         std::span<const Vec3> offsets) {
    InputData& input = world.Singleton<InputData>();
    Assign(input.targetEntities, entities);
    Assign(input.targetEntitiesOffsets, offsets);
}

void InputSystem::ReleaseMoveAttackIndicator(World& world, Vec3 position, bool isTrigger) {
    IndicatorMoveAttackInfo& move = world.Singleton<InputData>().moveAttackInfo;
    move.indicatorPosition = position;
    move.indicatorEnable = false;
    world.Held<InputReleases>().indicatorMoveAttackTrigger = isTrigger;
}

bool InputSystem::InputDir(World& world, Vec3& dir) {
    const Ref<MoveControl> joystick = world.Held<BattleControls>().joystick;
    if (joystick && joystick->HasInputDir(dir)) return true;
    const Vec3 keys{Input::GetAxis(InputAxis::Horizontal), 0, Input::GetAxis(InputAxis::Vertical)};
    // Both axes held at 1 give about (0.71, 0, 0.71), so a diagonal is no longer than a straight
    // direction. The result is judged by the raw axes, not by `dir`.
    dir = Normalize(keys);
    return keys != VEC_ZERO;
}

bool InputSystem::InputAttack(World& world, bool& forceLockTarget) {
    forceLockTarget = false;
    const Ref<AttackControl> button = world.Held<BattleControls>().attackButton;
    return button && button->GetAttackCommand(forceLockTarget);
}

void InputSystem::OnCreate() {
    GetWorld().Add<InputData>(SystemEntity());
    GetWorld().Held<InputReleases>() = {};
}

void InputSystem::OnUpdate() {
    InputReleases& releases = GetWorld().Held<InputReleases>();
    // Has to read the latch before the exchange below clears it.
    if (releases.indicatorMoveAttackTrigger) LOG.Info("Input System TriggerIndicator");
    InputData& input = GetWorld().Singleton<InputData>();
    input.searchInfo.indicatorTrigger = std::exchange(releases.indicatorSkillTrigger, false);
    input.moveAttackInfo.indicatorTrigger = std::exchange(releases.indicatorMoveAttackTrigger, false);
}

}  // namespace hx
