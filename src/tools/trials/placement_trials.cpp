/*
 * Turns an object along a direction, and lays canvas elements over things in the world.
 * TestRotation turns its object on each Update, while the two overlay components act only when
 * SyncPosScale is run, so the overlay has to be synced again after the camera or the object moves.
 * Both check their references first, and log an error without moving anything if one is missing.
 */
#include "tools/trials/placement_trials.h"

#include "app/base/logging/log_manager.h"
#include "app/util/utils_screen.h"
#include "battle/data/ecs_helper.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<TestRotation>();

void LogMissingReference() { LOG.Error("请确保所有引用都已设置！"); }

}  // namespace

REGISTER_COMPONENT(TestRotation);
REGISTER_COMPONENT(Test3DUIImageTo3DSpritePos);
REGISTER_COMPONENT(TestUISkeletonTo3DSkeletonPos);

void TestRotation::Describe(Fields& fields) {
    fields("dirObject", dirObject);
    fields.Action("LookAtCamera", this, &TestRotation::LookAtCamera);
}

void TestRotation::Update() {
    // Sets the rotation anew on each Update, so a turn made by LookAtCamera lasts only until the
    // next one while dirObject is set.
    if (dirObject) GetTransform().SetRotation(ECSHelper::GetRotationByDir(dirObject->Forward()));
}

void TestRotation::LookAtCamera() {
    // Points from this object to the camera; the reverse subtraction would turn it away.
    const Vec3 toCamera = Camera::Main()->GetTransform().Position() - GetTransform().Position();
    GetTransform().SetRotation(LookRotation(toCamera, dirObject->Right()));
}

void Test3DUIImageTo3DSpritePos::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer)("image", image)("mainCamera", mainCamera)("uiCanvas", uiCanvas);
    fields.Action("SyncPosScale", this, &Test3DUIImageTo3DSpritePos::SyncPosScale);
}

void Test3DUIImageTo3DSpritePos::SyncPosScale() {
    if (!spriteRenderer || !image || !mainCamera || !uiCanvas) return LogMissingReference();

    const Transform& sprite = spriteRenderer->GetTransform();
    // A renderer without bounds falls back to a default rectangle.
    const Rect bounds = spriteRenderer->LocalBounds().value_or(Rect{});
    // Projects the centre of the bounds and not the sprite's origin, so the image also fits a
    // sprite whose pivot is off centre. The point goes from sprite space to the world, to the
    // screen, and below to the canvas.
    const Vec2 onScreen(mainCamera->WorldToScreenPoint(sprite.TransformPoint({bounds.Center(), 0})));
    const RectTransform& canvas = uiCanvas->GetRectTransform();
    // orthographicSize is half the height of the view in world units. With a canvas 1080 high and
    // a size of 5, one world unit is 1080 / 10 = 108 canvas units, so a sprite 2 wide at scale 1.5
    // gets an image 2 * 1.5 * 108 = 324 wide. This holds only for an orthographic camera.
    const float pixelsPerUnit = canvas.Size().y / (2 * mainCamera->orthographicSize);
    image->GetRectTransform().SetAnchoredPosition(canvas.ScreenToLocalPoint(onScreen));
    image->GetRectTransform().SetSize(bounds.Size() * Vec2(sprite.LossyScale()) * pixelsPerUnit);
}

void TestUISkeletonTo3DSkeletonPos::Describe(Fields& fields) {
    fields("skeletonAnimation", skeletonAnimation)("boneName", boneName)("skeletonGraphic", skeletonGraphic);
    fields("mainCamera", mainCamera)("uiCanvas", uiCanvas);
    fields.Action("SyncPosScale", this, &TestUISkeletonTo3DSkeletonPos::SyncPosScale);
}

void TestUISkeletonTo3DSkeletonPos::SyncPosScale() {
    if (!skeletonAnimation || !skeletonGraphic || !mainCamera || !uiCanvas) return LogMissingReference();
    // An unknown bone ends the action here, before the figure on the canvas is moved.
    if (!skeletonAnimation->GetSkeleton().FindBone(boneName)) return LOG.ErrorFormat("未找到骨骼: {0}", boneName);

    Vec2 position{0};
    Vec3 scale{1};
    Utils::GetSkeletonPosAndScaleInUI(*skeletonAnimation, *mainCamera, *uiCanvas, position, scale);
    skeletonGraphic->GetRectTransform().SetAnchoredPosition(position);
    skeletonGraphic->GetTransform().SetLocalScale(scale);
}

}  // namespace hx
