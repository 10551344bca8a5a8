#pragma once

#include <span>
#include <vector>

#include "battle/base/battle_enums.h"
#include "battle/base/held_field.h"
#include "battle/data/records/input_releases.h"
#include "engine/core/math.h"
#include "engine/ecs/system.h"

namespace hx {

enum class SkillIndicatorType { Entity, Dir, Circle, Sector, END };

/// An active skill and the shape with which it is aimed.
struct IndicatorInfo {
    int skillUniqueId = 0;
    SkillIndicatorType indicatorType = SkillIndicatorType::Entity;
    CollisionFilterType filterType{};
    /// An Entity aim takes only units within `triggerDistance` of the caster.
    bool requireTriggerDistance = false;
    float flyDistance = 0;
    float triggerDistance = 0;
    /// The shape's radius; half its width for a Dir aim.
    float collisionSize = 0;
    float sectorAngle = 0;
    float releasePointRadius = 0;
};

/// Holds what the player asks of the fight. The HUD writes it through the static setters, with the world of its fight,
/// and never touches a unit. The setters without a world are for code outside the fight, and write the linked battle.
class InputSystem final : public System {
public:
    /// The aim of the hero's active skill.
    struct IndicatorSearchInfo {
        IndicatorInfo indicatorInfo;
        Vec3 indicatorPosition{0};
        Vec3 indicatorDir{0};
        bool indicatorEnable = false;
        /// The aim was released to cast. It holds for one update.
        bool indicatorTrigger = false;
    };

    /// The move command.
    struct IndicatorMoveAttackInfo {
        Vec3 indicatorPosition{0};
        /// Turns each unit's formation offset.
        Quat indicatorQuaternion{1, 0, 0, 0};
        bool indicatorEnable = false;
        /// The command was released with a stop. It holds for one update.
        bool indicatorTrigger = false;
    };

    struct InputData {
        /// The units that the HUD selected, and their formation offsets.
        std::vector<Entity> targetEntities;
        std::vector<Vec3> targetEntitiesOffsets;
        IndicatorSearchInfo searchInfo;
        IndicatorMoveAttackInfo moveAttackInfo;
    };

    /// These show the aim.
    static void SetIndicatorInfo(World& world, std::span<const Entity> entities, const IndicatorInfo& indicatorInfo,
                                 Vec3 position, Vec3 dir);
    static void SetAttack(World& world, const IndicatorInfo& indicatorInfo, Vec3 position);
    /// Hides the aim, and casts if `isSuc`. The release waits for the next update, whatever the HUD does meanwhile.
    static void ReleaseIndicator(World& world, bool isSuc);

    static void SetCommand(World& world, std::span<const Entity> entities, Vec3 position, Quat quaternion);
    /// These two suspend the move command.
    static void PrepareMoveMultiTarget(World& world);
    static void SetMoveAttackStartPosition(World& world, Vec3 position);
    static void UpdateMoveAttackOffset(World& world, std::span<const Entity> entities, std::span<const Vec3> offsets);
    /// Ends the move command, and stops those who walk if `isTrigger`.
    static void ReleaseMoveAttackIndicator(World& world, Vec3 position, bool isTrigger);

    static void SetIndicatorInfo(std::span<const Entity> entities, const IndicatorInfo& indicatorInfo, Vec3 position,
                                 Vec3 dir);
    static void SetAttack(const IndicatorInfo& indicatorInfo, Vec3 position);
    static void ReleaseIndicator(bool isSuc);
    static void SetCommand(std::span<const Entity> entities, Vec3 position, Quat quaternion);
    static void ReleaseMoveAttackIndicator(Vec3 position, bool isTrigger);

    /// The joystick's direction, or else the keyboard's. False when there is neither.
    static bool InputDir(World& world, Vec3& dir);
    /// Takes the attack button's one-shot command.
    static bool InputAttack(World& world, bool& forceLockTarget);

    void OnUpdate() override;

private:
    void OnCreate() override;
};

}  // namespace hx
