/*
 * Turns a bone's sampled position into a world offset, using the scale and offset that Load takes
 * from the role.
 */
#include "battle/data/records/bone_component.h"

#include "config/battle/role_template.h"

namespace hx {

void BoneComponent::Load(const RoleTemplateExt& role) {
    unitScale = static_cast<float>(role.Scale);
    skeletonOffset = static_cast<float>(role.ColliderOffset);
}

Vec3 BoneComponent::GetBoneWorldPositionOffset(BoneType type, const ECSHelper::CommonVectors& vectors) const {
    const Vec2 position = bonePositions.at(static_cast<size_t>(type));
    // Only the bone is scaled: scale 2, y 3 and offset 1 give depth 5 before the camera factor.
    return Vec3(unitScale * position.x, 0, unitScale * position.y - skeletonOffset) * vectors.PosScaleByCameraRotation;
}

}  // namespace hx
