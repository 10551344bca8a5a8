#include "battle/data/records/bone_ref_component.h"

#include "battle/data/records/bone_names.h"
#include "engine/animation/skeleton/skeleton_animation.h"

namespace hx {

namespace {

int GetBone(std::string_view skin, BoneType type, const SkeletonData& skeleton) {
    const int bone = skeleton.BoneIndex(BoneNames::BoneNameWithSkin(skin, type));
    return bone == BoneRefComponent::NO_BONE ? skeleton.BoneIndex(BoneNames::BoneNameDefault(type)) : bone;
}

}  // namespace

void BoneRefComponent::Load(SkeletonAnimation& animation, std::string_view skin) {
    static_assert(NO_BONE == NO_INDEX);
    skeleton = animation;
    const Skeleton& figure = animation.GetSkeleton();
    for (size_t type = 0; type < bones.size(); ++type) {
        bones[type] = GetBone(skin, static_cast<BoneType>(type), figure.Data());
    }
    const int center = bones[static_cast<size_t>(BoneType::Center)];
    if (center != NO_BONE) centerPos = figure.Bones()[center].position;

    controlBone = figure.Data().BoneIndex(BoneNames::IKControl);
    if (controlBone == NO_BONE) return;
    controlBoneOriginPos = figure.Bones()[controlBone].position;
    controlPosOffset = controlBoneOriginPos - centerPos;
}

void BoneRefComponent::SetControlPosition(Vec2 dir, float radius) {
    controlPosOffset = dir * radius;
    SetControlPosition();
}

void BoneRefComponent::SetControlPosition() {
    if (controlBone == NO_BONE || !skeleton) return;
    At(skeleton->GetSkeleton().Bones(), controlBone).position = centerPos + controlPosOffset;
}

void BoneRefComponent::ResetControlPosition() {
    if (controlBone == NO_BONE || !skeleton) return;
    At(skeleton->GetSkeleton().Bones(), controlBone).position = controlBoneOriginPos;
    controlPosOffset = controlBoneOriginPos - centerPos;
}

}  // namespace hx
