#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer/event_system.h"

namespace hx {

class Camera;
class Canvas;
class Component;

/// The pointer and the screen. Positions are those of touches, in screen pixels, and zero without one.
namespace Utils {

bool IsTouchBegan();
bool IsTouchEnd();
bool IsTouching();
Vec3 GetInputPosition();
/// Of the last touch that began in this frame.
Vec3 GetInputBeganPosition();
Vec2 GetInputPositionDelta();
/// Where the first touch meets the ground, or zero. Without a camera, the main one serves.
Vec3 GetInputPosOnWorldY0(Ref<Camera> camera);
/// The widgets under `GetInputBeganPosition`.
std::vector<RaycastResult> RaycastUIObject();
inline bool IsPointerOverUIObject() { return !RaycastUIObject().empty(); }

bool IsPortrait();
bool IsLandscape();
/// The position and scale, in the canvas, at which a copy covers a figure of the scene.
void GetSkeletonPosAndScaleInUI(const Component& skeleton, const Camera& mainCamera, const Canvas& canvas,
                                Vec2& position, Vec3& scale);

}  // namespace Utils
}  // namespace hx
