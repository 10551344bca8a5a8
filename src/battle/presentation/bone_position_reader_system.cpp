#include "battle/presentation/bone_position_reader_system.h"

#include <algorithm>
#include <cmath>

#include "battle/data/bone_placement.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/bone_ref_component.h"
#include "engine/animation/skeleton/skeleton_animation.h"

namespace hx {

namespace {

float ZeroIfNan(float value) { return std::isnan(value) ? 0 : value; }

constexpr auto WEAPON = static_cast<size_t>(BoneType::WuQiFuMo_Hand);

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
    GetWorld().Each<BoneRefComponent, BoneComponent>([&](Entity, BoneRefComponent & refs,
                                                         BoneComponent & sampled) __attribute__((always_inline)) {
        // What the notice tells holds while the figure lives; should it have ended, and another figure taken its
        // notice, there is nothing to read anyway.
        if (const FigureNotice* notice = refs.notice; notice && !notice->isPoseStale) {
            // Neither to be posed nor placed anew: the same numbers again.
            if (notice->placement == refs.sampledPlacement) return;
            // Placed as a figure that was sampled already, as one of a crowd in step.
            if (const Sample* kept = Kept(notice->placement, refs.bones)) {
                if (refs.skeleton) Copy(*kept, refs, sampled);
                return;
            }
        }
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

    const Sample* kept = Kept(figure.Placement(), refs.bones);
    if (!kept) {
        Sample taken{figure.Placement(), refs.bones};
        taken.hasEveryBone = std::ranges::find(refs.bones, BoneRefComponent::NO_BONE) == refs.bones.end();
        for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
            if (refs.bones[type] == BoneRefComponent::NO_BONE) continue;
            const Bone& bone = figure.PlacedBone(refs.bones[type]);
            taken.positions[type] = {ZeroIfNan(bone.worldPosition.x), ZeroIfNan(bone.worldPosition.y)};
            if (type == WEAPON) taken.weaponRotation = bone.WorldRotation();
        }
        kept = &(_samples[figure.Placement() % SAMPLES_KEPT] = taken);
    }
    Copy(*kept, refs, sampled);
}

const BonePositionReaderSystem::Sample* BonePositionReaderSystem::Kept(
    uint64_t placement, const std::array<int, BONE_TYPE_COUNT>& bones) const {
    const Sample& kept = _samples[placement % SAMPLES_KEPT];
    return kept.placement == placement && kept.bones == bones ? &kept : nullptr;
}

inline void BonePositionReaderSystem::Copy(const Sample& kept, BoneRefComponent& refs, BoneComponent& sampled) {
    refs.sampledPlacement = kept.placement;
    if (kept.hasEveryBone) {
        // Through a copy, which can be read whole before it is written: for all the compiler knows, the two overlap.
        const std::array<Vec2, BONE_TYPE_COUNT> positions = kept.positions;
        sampled.bonePositions = positions;
        sampled.boneRotations[WEAPON] = kept.weaponRotation;
        return;
    }
    for (size_t type = 0; type < BONE_TYPE_COUNT; ++type) {
        if (refs.bones[type] != BoneRefComponent::NO_BONE) sampled.bonePositions[type] = kept.positions[type];
    }
    if (refs.bones[WEAPON] != BoneRefComponent::NO_BONE) sampled.boneRotations[WEAPON] = kept.weaponRotation;
}

}  // namespace hx
