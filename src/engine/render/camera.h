#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// An orthographic view of the scene along its object's forward axis, filling the screen. Screen points are pixels and
/// viewport points are fractions, both from the bottom left; their z is the distance in front of the camera.
class Camera final : public Behaviour {
public:
    /// The one that is drawn: of the enabled cameras, the last to be enabled. Empty when there is none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    Mat4 WorldToCameraMatrix() const;
    /// Maps the view to -1..1 on all three axes.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(const Vec3& position) const;
    Vec3 WorldToScreenPoint(const Vec3& position) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// In degrees. Tables carry it and tools set it, but it does not shape an orthographic view.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background{0, 0, 0, 1};

protected:
    void OnEnable() override;
};

}  // namespace hx
