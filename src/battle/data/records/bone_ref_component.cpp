/*
 * Resolves a unit's named bones to indices and moves the control bone around the centre. Load must
 * come first, as it records the rest positions from which aiming and resetting work. Without a
 * control bone or a live skeleton, aiming moves nothing.
 */
#include "battle/data/records/bone_ref_component.h"

#include "battle/data/records/bone_names.h"
#include "engine/animation/skeleton/skeleton_animation.h"

namespace hx {

namespace {

int GetBone(std::string_view skin, BoneType type, const SkeletonData& skeleton) {
    const int bone = skeleton.BoneIndex(BoneNames::BoneNameWithSkin(skin, type));
    // When neither name exists the result is NO_BONE, which callers must check before indexing.
    return bone == BoneRefComponent::NO_BONE ? skeleton.BoneIndex(BoneNames::BoneNameDefault(type)) : bone;
}

}  // namespace

void BoneRefComponent::Load(SkeletonAnimation& animation, std::string_view skin) {
    // The lookups report a missing bone as NO_INDEX, while the code here compares with NO_BONE.
    static_assert(NO_BONE == NO_INDEX);
    skeleton = animation;
    sampledPlacement = 0;
    notice = animation.Notice();
    const Skeleton& figure = animation.GetSkeleton();
    for (size_t type = 0; type < bones.size(); ++type) {
        bones[type] = GetBone(skin, static_cast<BoneType>(type), figure.Data());
    }
    const int center = bones[static_cast<size_t>(BoneType::Center)];
    if (center != NO_BONE) centerPos = figure.Bones()[center].position;

    controlBone = figure.Data().BoneIndex(BoneNames::IKControl);
    if (controlBone != NO_BONE) {
        controlBoneOriginPos = figure.Bones()[controlBone].position;
        // Applying the aim again before any was set thus leaves the bone at rest.
        controlPosOffset = controlBoneOriginPos - centerPos;
    }
    KeepPlaced(animation.GetSkeleton());
}

void BoneRefComponent::KeepPlaced(Skeleton& figure) const {
    // One slot for each bone type and one for the control bone, so the list cannot overflow.
    std::array<int, BONE_TYPE_COUNT + 1> read{};
    size_t count = 0;
    for (const int bone : bones) {
        if (bone != NO_BONE) read[count++] = bone;
    }
    if (controlBone != NO_BONE) read[count++] = controlBone;
    figure.PlaceOnlyShownBonesAnd(std::span(read).first(count));
}

void BoneRefComponent::SetControlPosition(Vec2 dir, float radius) {
    // With the centre at (0, 3), direction (1, 0) and radius 2 put the control bone at (2, 3). The
    // direction is not normalised here.
    controlPosOffset = dir * radius;
    SetControlPosition();
}

void BoneRefComponent::SetControlPosition() {
    if (controlBone == NO_BONE || !skeleton) return;
    skeleton->GetSkeleton().SetBonePosition(controlBone, centerPos + controlPosOffset);
}

void BoneRefComponent::ResetControlPosition() {
    if (controlBone == NO_BONE || !skeleton) return;
    skeleton->GetSkeleton().SetBonePosition(controlBone, controlBoneOriginPos);
    // Forgets the aim too; otherwise the next SetControlPosition without arguments would bring it
    // back.
    controlPosOffset = controlBoneOriginPos - centerPos;
}

}  // namespace hx
