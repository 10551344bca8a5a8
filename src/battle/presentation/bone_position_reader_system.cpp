#include "battle/presentation/bone_position_reader_system.h"

#include <cmath>

#include "battle/data/component_lookup_container.h"
#include "battle/presentation/animation_component.h"
#include "battle/presentation/bone_ref_component.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/ecs/local_transform.h"

namespace hx {

namespace {

float ZeroIfNan(float value) { return std::isnan(value) ? 0 : value; }

void Sample(const BoneRefComponent& refs, BoneComponent& sampled) {
    const std::span<const Bone> bones = refs.skeleton->GetSkeleton().Bones();
    for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
        if (refs.bones[type] == BoneRefComponent::NO_BONE) continue;
        const Bone& bone = At(bones, refs.bones[type]);
        sampled.bonePositions[type] = {ZeroIfNan(bone.worldPosition.x), ZeroIfNan(bone.worldPosition.y)};
        if (static_cast<BoneType>(type) == BoneType::WuQiFuMo_Hand) sampled.boneRotations[type] = bone.WorldRotation();
    }
}

}  // namespace

Vec3 BonePositionReaderSystem::GetTargetBoneWorldPosition(const ComponentLookupContainer& lookup, Entity target,
                                                          BoneType type, const ECSHelper::CommonVectors& vectors) {
    return GetTargetBoneWorldPosition(*lookup.world, target, type, vectors);
}

Vec3 BonePositionReaderSystem::GetTargetBoneWorldPosition(const World& world, Entity target, BoneType type,
                                                          const ECSHelper::CommonVectors& vectors) {
    const Vec3 position = world.Get<LocalTransform>(target).position;
    const BoneComponent* bones = world.TryGet<BoneComponent>(target);
    if (!bones) return position;
    Vec3 offset = bones->GetBoneWorldPositionOffset(type, vectors);
    if (!world.Get<AnimationComponent>(target).isFaceToRight()) offset.x = -offset.x;
    return position + offset;
}

Quat BonePositionReaderSystem::GetTargetBoneWorldRotation(const ComponentLookupContainer& lookup, Entity target,
                                                          BoneType type, const ECSHelper::CommonVectors& vectors) {
    const BoneComponent* bones = lookup.boneLookup.TryGet(target);
    if (!bones) return QUAT_IDENTITY;
    const Quat facing =
        lookup.world->Get<AnimationComponent>(target).isFaceToRight() ? QUAT_IDENTITY : vectors.rotateY180World;
    return vectors.rotateX * facing * AngleAxis(bones->GetBoneWorldRotation(type), VEC_FORWARD);
}

void BonePositionReaderSystem::OnUpdate() {
    GetWorld().Each<BoneRefComponent, BoneComponent>([](Entity, const BoneRefComponent& refs, BoneComponent& sampled) {
        if (refs.skeleton) Sample(refs, sampled);
    });
}

}  // namespace hx
