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
    if (items.data() != list.data()) list.assign(items.begin(), items.end());
}

}  // namespace

void InputSystem::SetIndicatorInfo(std::span<const Entity> entities, const IndicatorInfo& indicatorInfo, Vec3 position,
                                   Vec3 dir) {
    SetAttack(indicatorInfo, position);
    Assign(Linked().targetEntities, entities);
    Linked().searchInfo.indicatorDir = dir;
}

void InputSystem::SetAttack(const IndicatorInfo& indicatorInfo, Vec3 position) {
    IndicatorSearchInfo& aim = Linked().searchInfo;
    aim.indicatorInfo = indicatorInfo;
    aim.indicatorPosition = position;
    aim.indicatorEnable = true;
}

void InputSystem::ReleaseIndicator(bool isSuc) {
    IndicatorSearchInfo& aim = Linked().searchInfo;
    aim.indicatorEnable = false;
    aim.indicatorTrigger = isSuc;
    LinkedReleases().indicatorSkillTrigger = isSuc;
}

void InputSystem::SetCommand(std::span<const Entity> entities, Vec3 position, Quat quaternion) {
    Assign(Linked().targetEntities, entities);
    Linked().moveAttackInfo = {
        .indicatorPosition = position, .indicatorQuaternion = quaternion, .indicatorEnable = true};
}

void InputSystem::PrepareMoveMultiTarget() { Linked().moveAttackInfo.indicatorEnable = false; }

void InputSystem::SetMoveAttackStartPosition(Vec3 /*position*/) { PrepareMoveMultiTarget(); }

void InputSystem::UpdateMoveAttackOffset(std::span<const Entity> entities, std::span<const Vec3> offsets) {
    Assign(Linked().targetEntities, entities);
    Assign(Linked().targetEntitiesOffsets, offsets);
}

void InputSystem::ReleaseMoveAttackIndicator(Vec3 position, bool isTrigger) {
    IndicatorMoveAttackInfo& move = Linked().moveAttackInfo;
    move.indicatorPosition = position;
    move.indicatorEnable = false;
    LinkedReleases().indicatorMoveAttackTrigger = isTrigger;
}

bool InputSystem::InputDir(World& world, Vec3& dir) {
    const Ref<MoveControl> joystick = world.Held<BattleControls>().joystick;
    if (joystick && joystick->HasInputDir(dir)) return true;
    const Vec3 keys{Input::GetAxis(InputAxis::Horizontal), 0, Input::GetAxis(InputAxis::Vertical)};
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
    if (releases.indicatorMoveAttackTrigger) LOG.Info("Input System TriggerIndicator");
    InputData& input = GetWorld().Singleton<InputData>();
    input.searchInfo.indicatorTrigger = std::exchange(releases.indicatorSkillTrigger, false);
    input.moveAttackInfo.indicatorTrigger = std::exchange(releases.indicatorMoveAttackTrigger, false);
}

}  // namespace hx
