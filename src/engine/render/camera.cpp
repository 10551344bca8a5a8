/*
 * Converts points between the world, the viewport and the screen for an orthographic view. The
 * screen versions only scale by the virtual screen's size and leave the rest to the viewport
 * versions, while HalfView supplies the extent that these share with the projection. Enabling a
 * camera registers it with the render system, which Main asks for the current one.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/virtual_screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"

namespace hx {

REGISTER_COMPONENT(Camera);

namespace {

// The 1 leaves z, the distance from the camera, unscaled.
Vec3 ViewportToScreen() { return {Vec2(VirtualScreen::Size()), 1}; }

/// The orthographic size is half the height seen; the width follows the screen's shape.
Vec2 HalfView(const Camera& camera) {
    // A size of 5 on a 1080 x 2160 screen gives (2.5, 5).
    const Vec2 screen(VirtualScreen::Size());
    return camera.orthographicSize * screen / screen.y;
}

}  // namespace

Ref<Camera> Camera::Main() { return RenderSystem::Instance().MainCamera(); }

void Camera::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("orthographicSize", orthographicSize)("fieldOfView", fieldOfView);
    fields("nearClip", nearClip)("farClip", farClip)("background", background);
}

// Builds the inverse of the camera's pose directly. The scale is fixed at one, so scaling the
// object does not zoom the view.
Mat4 Camera::WorldToCameraMatrix() const {
    const Quat undoRotation = Inverse(GetTransform().Rotation());
    return Compose(Rotate(undoRotation, -GetTransform().Position()), undoRotation, VEC_ONE);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& position) const {
    const Vec3 seen = TransformPoint(WorldToCameraMatrix(), position);
    // With a half height of 5, a point 2.5 above the centre gives (0.5 + 1) / 2 = 0.75.
    return {(Vec2(seen) / HalfView(*this) + 1.0f) / 2.0f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& position) const {
    return WorldToViewportPoint(position) * ViewportToScreen();
}

// Undoes WorldToViewportPoint: 0.75 becomes 0.5 of the half height, then the camera's rotation and
// position are applied.
Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfView(*this), point.z);
    return GetTransform().Position() + Rotate(GetTransform().Rotation(), seen);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const { return ViewportToWorldPoint(point / ViewportToScreen()); }

// The ray starts on the near plane, and all rays of one camera are parallel.
Ray Camera::ViewportPointToRay(Vec2 point) const {
    return {ViewportToWorldPoint(Vec3(point, nearClip)), GetTransform().Forward()};
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / Vec2(ViewportToScreen())); }

void Camera::OnEnable() { RenderSystem::Instance().Add(*this); }

}  // namespace hx
