#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"

namespace hx {

/// The joystick, as the input system reads it.
class MoveControl {
public:
    virtual ~MoveControl() = default;
    /// True while it is held. `dir` lies on the ground.
    virtual bool HasInputDir(Vec3& dir) const = 0;
};

/// The attack button, as the input system reads it.
class AttackControl {
public:
    virtual ~AttackControl() = default;
    /// True once for each release. The target is to be locked if the finger had moved.
    virtual bool GetAttackCommand(bool& needForceLockAttackTarget) = 0;
};

/// The circles that show where a partner that the player sends will stand.
class MoveTargetMarks {
public:
    virtual ~MoveTargetMarks() = default;
    /// A circle at the unit's feet, scaled for it, and a line to the circle at its target.
    virtual void ShowMoveTarget(Entity unit, Vec3 selectedPos, float selectScale, Vec3 targetPos) = 0;
};

/// The HUD's controls that the input and command systems read. The world holds the one record; each control links
/// itself as it wakes, and reads as absent once it is destroyed.
struct BattleControls {
    Ref<MoveControl> joystick;
    Ref<AttackControl> attackButton;
    Ref<MoveTargetMarks> moveTargetMarks;

    /// The linked battle's, for code outside the systems and views.
    static BattleControls& Current();
};

}  // namespace hx
