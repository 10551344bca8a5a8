#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace hx {

/// Indexes the two components of a `Vec2` in layout code.
enum Axis : int { HORIZONTAL = 0, VERTICAL = 1 };

/// A transform with a rectangle that hangs from anchors in its parent's rectangle. Anchors and pivot are fractions
/// from the bottom left. The rectangle is always up to date, whether or not the object is active.
class RectTransform final : public Transform {
public:
    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    /// Keeps the anchored position and the size delta, as does `SetPivot`.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// Where the pivot is, seen from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The bottom left corner, seen from the lower anchor.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// The top right corner, seen from the upper anchor.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    Vec2 Size() const { return _size; }
    /// Resizes around the pivot, whatever the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);
    /// Makes the rectangle cover its parent's.
    void Stretch();

    /// In local space, whose origin is the pivot.
    Rect GetRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the corners, in screen pixels.
    Rect ScreenRect() const;
    /// The upright box around the corners, in the local space of `space`.
    Rect BoundsIn(const Transform& space) const;
    Vec2 ScreenToLocalPoint(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

private:
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
};

/// The object's rect transform; null when it has a plain transform.
Ref<RectTransform> RectOf(const GameObject& object);

}  // namespace hx
