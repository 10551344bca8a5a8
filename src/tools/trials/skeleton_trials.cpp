/*
 * Tries out loading, animating, tinting, tilting and reloading on figures. The components derived
 * from SkeletonTrial share its search for the skeleton in Awake, and their Describe calls the
 * base's first, so that the skeleton field stays exposed. TestBone, TestAnimationColor and
 * TestBuffRotation apply their fields on each Update, so edits show while the scene runs. The
 * others act when one of their actions is run.
 */
#include "tools/trials/skeleton_trials.h"

#include <cmath>

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton_animation.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<SkeletonTrial>();

constexpr std::string_view SAMPLE_FIGURE = "Assets/Package/Unit/Heroes/Dedar/Dedar_Berserker.prefab";
// Under two frames at 60 per second (0.03 * 60 = 1.8), so one phase passes almost directly into
// the next.
constexpr float CROSS_FADE_SECONDS = 0.03f;

}  // namespace

REGISTER_COMPONENT(TestLoad);
REGISTER_COMPONENT(TestAnimationPlay);
REGISTER_COMPONENT(TestBone);
REGISTER_COMPONENT(TestAnimationColor);
REGISTER_COMPONENT(TestBuffRotation);
REGISTER_COMPONENT(TestSkeletonReload);

void TestLoad::LoadTemplate() { AssetManager::Instance().LoadTemplateSync(SAMPLE_FIGURE, GetTransform()); }

void TestAnimationPlay::Describe(Fields& fields) {
    fields("animation1", animation1)("animation2", animation2)("animation3", animation3)("anim", anim);
    fields.Action("TestPlay1", this, &TestAnimationPlay::TestPlay1);
    fields.Action("TestPlay2", this, &TestAnimationPlay::TestPlay2);
    fields.Action("TestPlay3", this, &TestAnimationPlay::TestPlay3);
}

void TestAnimationPlay::Awake() {
    // A reference that is already set wins over the search.
    if (!anim) anim = GetComponentInChildren<Animator>();
}

void TestAnimationPlay::Play(const std::string& state) const { anim->CrossFade(state, CROSS_FADE_SECONDS); }

void SkeletonTrial::Describe(Fields& fields) { fields("skeletonAnimation", skeletonAnimation); }

void SkeletonTrial::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<SkeletonAnimation>();
}

void TestBone::Describe(Fields& fields) {
    SkeletonTrial::Describe(fields);
    fields("boneName", boneName)("objSyncPosition", objSyncPosition)("syncRotation", syncRotation);
    fields("controlPointName", controlPointName)("controlPoint", controlPoint);
    fields("slotName", slotName)("slotColor", slotColor);
    fields.Action("LodTransform", this, &TestBone::LodTransform);
}

// Each part runs only when its own fields are set. FollowBone comes before SteerControlBone, so
// the follower gets the bone's place from before this frame's steering, and sees its effect on the
// next Update at the earliest.
void TestBone::Update() {
    if (!skeletonAnimation) return;
    Skeleton& skeleton = skeletonAnimation->GetSkeleton();
    if (objSyncPosition) FollowBone(skeleton);
    if (controlPoint && !controlPointName.empty()) SteerControlBone(skeleton);
    if (!slotName.empty()) TintSlot(skeleton);
}

void TestBone::FollowBone(Skeleton& skeleton) const {
    const Bone* bone = skeleton.FindBone(boneName);
    if (!bone) return LOG.ErrorFormat("没有找到骨骼: {0}", boneName);
    // Despite its name, worldPosition is relative to the figure: TestBuffRotation adds the
    // figure's position to it. As a local position it therefore fits an object placed directly
    // below the figure.
    objSyncPosition->SetLocalPosition({bone->worldPosition, 0});
    if (syncRotation) objSyncPosition->SetLocalEulerAngles({0, 0, bone->WorldRotation()});
}

void TestBone::SteerControlBone(Skeleton& skeleton) const {
    Bone* bone = skeleton.FindBone(controlPointName);
    if (!bone) return LOG.ErrorFormat("没有这个控制点:{0}", controlPointName);
    // The offset from this component's object to the control point, with z dropped. It becomes the
    // bone's own position, which counts from the parent bone.
    bone->position = Vec2(controlPoint->Position() - GetTransform().Position());
    // Only the bone's own position was changed; this works out the world transforms again, so that
    // the bones depending on it follow.
    skeleton.UpdateWorldTransform();
}

void TestBone::TintSlot(Skeleton& skeleton) const {
    Slot* slot = skeleton.FindSlot(slotName);
    if (!slot) return LOG.ErrorFormat("没有找到插槽: {0}", slotName);
    slot->color = slotColor;
}

void TestBone::LodTransform() {
    const Bone* bone = skeletonAnimation->GetSkeleton().FindBone(boneName);
    if (!bone) return LOG.ErrorFormat("Bone not found: {0}", boneName);
    LOG.InfoFormat("Bone world position: {0}, {1}", bone->worldPosition.x, bone->worldPosition.y);
}

void TestAnimationColor::Describe(Fields& fields) {
    SkeletonTrial::Describe(fields);
    fields("color", color);
}

void TestAnimationColor::Update() { skeletonAnimation->GetSkeleton().color = color; }

void TestBuffRotation::Describe(Fields& fields) {
    SkeletonTrial::Describe(fields);
    fields("boneName", boneName)("rotationXAngle", rotationXAngle);
}

void TestBuffRotation::Update() {
    const Bone* bone = skeletonAnimation->GetSkeleton().FindBone(boneName);
    if (!bone) {
        // Switches the component off, so the error is logged once and not on each frame. After the
        // name is corrected it has to be enabled again.
        SetEnabled(false);
        return LOG.ErrorFormat("Bone not found: {0}", boneName);
    }

    const Quat tilt = AngleAxis(rotationXAngle, VEC_RIGHT);
    Transform& figure = skeletonAnimation->GetTransform();
    // The right-hand factor acts first: the bone's turn in the figure's flat plane, then the same
    // tilt that the figure gets. The object thus lies in the tilted plane.
    GetTransform().SetRotation(tilt * AngleAxis(bone->WorldRotation(), VEC_FORWARD));
    figure.SetRotation(tilt);

    const Vec2 point = bone->worldPosition;
    // The field is in degrees, while the standard functions take radians.
    const float cosine = std::cos(rotationXAngle * DEG_TO_RAD);
    const float sine = std::sin(rotationXAngle * DEG_TO_RAD);
    LOG.InfoFormat("BoneWorldX: {0}, BoneWorldY: {1}, yPosScale: {2}, ZPosScale: {3}------ worldY: {4}, worldZ: {5}",
                   point.x, point.y, cosine, sine, point.y / cosine, point.y * sine);
    // Turning (x, y, 0) about the x axis gives (x, y * cos, y * sin). At 60 degrees, a bone at (1,
    // 2) lands at an offset of (1, 1, 1.73) from the figure. The figure's scale doesn't enter into
    // it.
    GetTransform().SetPosition(figure.Position() + Vec3(point.x, point.y * cosine, point.y * sine));
}

void TestSkeletonReload::Describe(Fields& fields) {
    SkeletonTrial::Describe(fields);
    fields.Action("OnReloadButtonClicked", this, &TestSkeletonReload::OnReloadButtonClicked);
}

void TestSkeletonReload::Reload() {
    if (!skeletonAnimation) return LOG.Error("No skeleton animation is assigned");
    // Cleared before the skeleton is set up anew, so that no animation from before the reload is
    // left on the tracks.
    skeletonAnimation->Tracks().Clear();
    skeletonAnimation->Initialize(true);
    LOG.Info("The skeleton was reloaded");
}

}  // namespace hx
