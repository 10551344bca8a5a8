#pragma once

#include "battle/base/battle_enums.h"
#include "engine/ecs/entity.h"

namespace hx {

/// Keeps an entity on a unit, or on one of its bones.
struct PositionFollowComponent {
    enum class FollowMode { EntityPosition, BonePosition };

    Entity targetEntity;
    FollowMode followMode = FollowMode::EntityPosition;
    BoneType boneType{};
    /// Also takes the bone's rotation.
    bool followRotation = false;
    bool followFlip = false;
};

}  // namespace hx
