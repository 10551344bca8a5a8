#include "battle/presentation/bone_position_reader_system.h"

#include <cmath>

#include "battle/data/bone_placement.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/bone_ref_component.h"
#include "engine/animation/skeleton/skeleton_animation.h"

namespace hx {

namespace {

float ZeroIfNan(float value) { return std::isnan(value) ? 0 : value; }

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
    // Figures lie all over the heap. Records stay where they are until the system ends, so each unit waits in a ring
    // while its figure comes in.
    struct Waiting {
        BoneRefComponent* refs = nullptr;
        BoneComponent* sampled = nullptr;
    };
    std::array<Waiting, READ_BEHIND> ring{};
    size_t walked = 0;
    const auto step = [&](Waiting next) {
        Waiting& ready = ring[walked++ % ring.size()];
        if (ready.refs && ready.refs->skeleton) Read(*ready.refs, *ready.sampled);
        ready = next;
    };
    GetWorld().Each<BoneRefComponent, BoneComponent>([&](Entity, BoneRefComponent& refs, BoneComponent& sampled) {
        const SkeletonAnimation* figure = refs.skeleton.Get();
        if (!figure) return;
        figure->PrefetchSkeleton();
        step({&refs, &sampled});
    });
    for (size_t left = 0; left < ring.size(); ++left) step({});
}

void BonePositionReaderSystem::Read(BoneRefComponent& refs, BoneComponent& sampled) {
    const Skeleton& figure = refs.skeleton->GetSkeleton();
    // A figure asleep out of view has not moved since, and would give the same numbers again.
    if (figure.Placement() == refs.sampledPlacement) return;
    refs.sampledPlacement = figure.Placement();
    constexpr auto WEAPON = static_cast<size_t>(BoneType::WuQiFuMo_Hand);

    Sample& kept = _samples[figure.Placement() % SAMPLES_KEPT];
    if (kept.placement != figure.Placement() || kept.bones != refs.bones) {
        Sample taken{figure.Placement(), refs.bones};
        for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
            if (refs.bones[type] == BoneRefComponent::NO_BONE) continue;
            const Bone& bone = figure.PlacedBone(refs.bones[type]);
            taken.positions[type] = {ZeroIfNan(bone.worldPosition.x), ZeroIfNan(bone.worldPosition.y)};
            if (type == WEAPON) taken.weaponRotation = bone.WorldRotation();
        }
        kept = taken;
    }
    for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
        if (refs.bones[type] != BoneRefComponent::NO_BONE) sampled.bonePositions[type] = kept.positions[type];
    }
    if (refs.bones[WEAPON] != BoneRefComponent::NO_BONE) sampled.boneRotations[WEAPON] = kept.weaponRotation;
}

}  // namespace hx
