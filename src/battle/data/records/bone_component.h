#pragma once

#include <array>

#include "battle/base/battle_enums.h"
#include "battle/data/ecs_helper.h"

namespace hx {

class RoleTemplateExt;

inline constexpr std::size_t BONE_TYPE_COUNT = static_cast<std::size_t>(BoneType::END);

/// Where a unit's named bones are in this frame, for rules that cannot ask the skeleton.
struct BoneComponent {
    /// How far the skeleton's origin lies below the unit's.
    float skeletonOffset = 0;
    float unitScale = 0;
    /// In the skeleton's space, by `BoneType`.
    std::array<Vec2, BONE_TYPE_COUNT> bonePositions{};
    /// In degrees. Only the weapon hand's is sampled.
    std::array<float, BONE_TYPE_COUNT> boneRotations{};

    void Load(const RoleTemplateExt& role);

    /// From the unit's origin, for a unit that faces right. Height in the picture becomes depth on the ground.
    Vec3 GetBoneWorldPositionOffset(BoneType type,
                                    const ECSHelper::CommonVectors& vectors = ECSHelper::commonVectors()) const;
    float GetBoneWorldRotation(BoneType type) const { return boneRotations.at(static_cast<std::size_t>(type)); }
};

}  // namespace hx
