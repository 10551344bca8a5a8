/*
 * Answers questions about touches, screen shape and where scene figures fall on a canvas.
 * Positions build on each other: the ground point uses the first touch, while the widget raycast
 * uses the touch that began in this frame. The left mouse button counts for the start and end of a
 * touch, but positions come from touches alone.
 */
#include "app/util/utils_screen.h"

#include "app/base/logging/log_manager.h"
#include "app/screen_size.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger("Utils");

// The count is checked first because touch 0 exists only while something touches the screen.
bool IsFirstTouchIn(TouchPhase phase) { return Input::TouchCount() > 0 && Input::GetTouch(0).phase == phase; }

}  // namespace

bool Utils::IsTouchBegan() { return Input::GetKeyDown(Key::MouseLeft) || IsFirstTouchIn(TouchPhase::Began); }

bool Utils::IsTouchEnd() { return Input::GetKeyUp(Key::MouseLeft) || IsFirstTouchIn(TouchPhase::Ended); }

bool Utils::IsTouching() {
    if (Input::TouchCount() == 0) return false;
    LOG.Info("[Tips]touch");
    return true;
}

Vec3 Utils::GetInputPosition() { return Input::TouchCount() > 0 ? Vec3(Input::GetTouch(0).position, 0) : VEC_ZERO; }

Vec3 Utils::GetInputBeganPosition() {
    Vec3 position = VEC_ZERO;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) position = Vec3(touch.position, 0);
    }
    return position;
}

Vec2 Utils::GetInputPositionDelta() { return Input::TouchCount() > 0 ? Input::GetTouch(0).deltaPosition : Vec2(0); }

Vec3 Utils::GetInputPosOnWorldY0(Ref<Camera> camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return VEC_ZERO;
    // A ray that does not hit the ground gives zero, the same result as having no camera.
    return camera->ScreenPointToRay(Vec2(GetInputPosition())).HitGround().value_or(VEC_ZERO);
}

std::vector<RaycastResult> Utils::RaycastUIObject() {
    return EventSystem::Instance().RaycastAll(Vec2(GetInputBeganPosition()));
}

// On a square screen both this and `IsLandscape` are false.
bool Utils::IsPortrait() { return ScreenSize::width() < ScreenSize::height(); }

bool Utils::IsLandscape() { return ScreenSize::height() < ScreenSize::width(); }

void Utils::GetSkeletonPosAndScaleInUI(const Component& skeleton, const Camera& mainCamera, const Canvas& canvas,
                                       Vec2& position, Vec3& scale) {
    constexpr float UNITS_PER_PIXEL = 0.01f;
    const Transform& figure = skeleton.GetTransform();
    const Ref<RectTransform> canvasRect = RectOf(canvas.GetObject());

    position = canvasRect->ScreenToLocalPoint(Vec2(mainCamera.WorldToScreenPoint(figure.Position())));
    // Treats `orthographicSize` as half the visible height in world units, hence the division by
    // 2. With a size of 5 and a canvas 1000 high, 0.01 / 5 * 1000 / 2 gives 1, so a figure of
    // scale 2 keeps scale 2.
    const float zoom = UNITS_PER_PIXEL / mainCamera.orthographicSize * canvasRect->Size().y / 2;
    scale = Vec3(Vec2(figure.LossyScale()) * zoom, 1);
}

}  // namespace hx
