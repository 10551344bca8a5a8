/*
 * Turns the bone sample of a unit, taken as if it faced right, into a world position or rotation
 * for the way it faces now.
 */
#include "battle/data/bone_placement.h"

#include "battle/data/component_lookup_container.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/bone_component.h"
#include "engine/ecs/local_transform.h"

namespace hx {

Vec3 BoneWorldPosition(const World& world, Entity target, BoneType type, const ECSHelper::CommonVectors& vectors) {
    const Vec3 position = world.Get<LocalTransform>(target).position;
    const BoneComponent* bones = world.TryGet<BoneComponent>(target);
    if (!bones) return position;
    Vec3 offset = bones->GetBoneWorldPositionOffset(type, vectors);
    // Only x is mirrored: an offset of 0.5 to the right becomes 0.5 to the left, while height and
    // depth stay.
    if (!world.Get<AnimationComponent>(target).isFaceToRight()) offset.x = -offset.x;
    return position + offset;
}

Quat BoneWorldRotation(const ComponentLookupContainer& lookup, Entity target, BoneType type,
                       const ECSHelper::CommonVectors& vectors) {
    const BoneComponent* bones = lookup.boneLookup.TryGet(target);
    if (!bones) return QUAT_IDENTITY;
    const Quat facing =
        lookup.world->Get<AnimationComponent>(target).isFaceToRight() ? QUAT_IDENTITY : vectors.rotateY180World;
    // The rightmost factor acts first: the bone's own roll, then the half turn of a unit facing
    // left, then the tilt about x. Reordering them would roll the bone about a different axis.
    return vectors.rotateX * facing * AngleAxis(bones->GetBoneWorldRotation(type), VEC_FORWARD);
}

}  // namespace hx
