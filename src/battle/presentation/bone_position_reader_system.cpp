#include "battle/presentation/bone_position_reader_system.h"

#include <cmath>

#include "battle/data/bone_placement.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/bone_ref_component.h"
#include "engine/animation/skeleton/skeleton_animation.h"

namespace hx {

namespace {

float ZeroIfNan(float value) { return std::isnan(value) ? 0 : value; }

void Sample(BoneRefComponent& refs, BoneComponent& sampled) {
    const Skeleton& figure = refs.skeleton->GetSkeleton();
    // A figure asleep out of view has not moved since, and would give the same numbers again.
    if (figure.Placement() == refs.sampledPlacement) return;
    refs.sampledPlacement = figure.Placement();
    for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
        if (refs.bones[type] == BoneRefComponent::NO_BONE) continue;
        const Bone& bone = figure.PlacedBone(refs.bones[type]);
        sampled.bonePositions[type] = {ZeroIfNan(bone.worldPosition.x), ZeroIfNan(bone.worldPosition.y)};
        if (static_cast<BoneType>(type) == BoneType::WuQiFuMo_Hand) sampled.boneRotations[type] = bone.WorldRotation();
    }
}

}  // namespace

Vec3 BonePositionReaderSystem::GetTargetBoneWorldPosition(const ComponentLookupContainer& lookup, Entity target,
                                                          BoneType type, const ECSHelper::CommonVectors& vectors) {
    return BoneWorldPosition(*lookup.world, target, type, vectors);
}

Vec3 BonePositionReaderSystem::GetTargetBoneWorldPosition(const World& world, Entity target, BoneType type,
                                                          const ECSHelper::CommonVectors& vectors) {
    return BoneWorldPosition(world, target, type, vectors);
}

Quat BonePositionReaderSystem::GetTargetBoneWorldRotation(const ComponentLookupContainer& lookup, Entity target,
                                                          BoneType type, const ECSHelper::CommonVectors& vectors) {
    return BoneWorldRotation(lookup, target, type, vectors);
}

void BonePositionReaderSystem::OnUpdate() {
    GetWorld().Each<BoneRefComponent, BoneComponent>([](Entity, BoneRefComponent& refs, BoneComponent& sampled) {
        if (refs.skeleton) Sample(refs, sampled);
    });
}

}  // namespace hx
