#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace hx {

class GameObject;
class RectTransform;
class Transform;

/// The pale, inert copy of a cell's picture that follows a drag.
class FloatingCopy {
public:
    explicit operator bool() const { return static_cast<bool>(_rect); }

    /// The copy waits out of sight for its first move.
    GameObject& Create(const GameObject& original, Transform& parent);
    void MoveTo(Vec2 screenPoint) const;
    void MoveOutOfSight() const;
    /// The further it has been pulled, in pixels, the smaller it is.
    void ShrinkWith(float distance) const;
    /// Does nothing when there is no copy.
    void Destroy();

private:
    Ref<RectTransform> _rect;
};

}  // namespace hx
