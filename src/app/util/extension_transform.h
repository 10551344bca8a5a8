#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace hx {

class Canvas;
class GameObject;
class Graphic;
class Object;
class RectTransform;
class Transform;

/// Small operations on scene objects, their transforms and their order of drawing. Those that take a `Ref` do nothing
/// when it is empty or its target is destroyed.
namespace Extension {

void SetVisible(const Ref<GameObject>& obj, bool isVisible);
void SetOrder(const Ref<Canvas>& canvas, int order);
void SetRaycastTarget(const Ref<Graphic>& image, bool isEnable);
/// Throws for a layer that the game does not have.
void SwapLayer(GameObject& obj, std::string_view layerName, bool containsChildren = true);
/// Gives the active sprites on and below the object falling orders, starting at `baseOrder`.
void SetOrderInLayer(GameObject& obj, int baseOrder);
/// Orders the first skeleton on or below the object, if there is one.
void SetOrderInLayer(GameObject& obj, int order, int fixedOrder);
/// That skeleton's order, or 0.
int GetOrderInLayer(GameObject& obj);

void DestroyChildren(Transform& transform, bool isImmediate = false);
std::vector<Ref<Transform>> GetChildList(const Ref<Transform>& trans, bool includeInactive = false);

/// Stretches the anchors over the parent and zeroes the anchored position.
RectTransform& ResetAnchor(RectTransform& rectTransform);
void SetAnchorPosition(RectTransform& rectTransform, Vec2 position, bool isAccumulation = false);
/// World position and rotation, and local scale.
Transform& Reset(Transform& transform);
Transform& ResetLocal(Transform& transform);
Transform& ResetPosition(Transform& transform);
Transform& ResetRotation(Transform& transform);
Transform& ResetLocalPosition(Transform& transform);
Transform& ResetLocalRotation(Transform& transform);
Transform& ResetLocalScale(Transform& transform);

}  // namespace Extension

/// Where a rectangle hangs in its parent.
enum class AnchorType {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchCenter,
    StretchRight,
    StretchAll,
};

/// Small operations on the engine's objects.
namespace EngineObjectExtention {

inline bool IsNull(const Ref<Object>& o) { return !o; }
/// A copy with the original's local placement, under `parent` if there is one.
Ref<GameObject> Clone(GameObject& original, const Ref<Transform>& parent, bool active = true);
/// Also zeroes both offsets.
void SetAnchor(RectTransform& rectTransform, AnchorType anchor);

}  // namespace EngineObjectExtention
}  // namespace hx
