#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "engine/ui/placement.h"

namespace hx {

/// Indexes the two components of a `Vec2` in layout code.
enum Axis : int { HORIZONTAL = 0, VERTICAL = 1 };

/// A transform with a rectangle that hangs from anchors in its parent's rectangle. Anchors and pivot are fractions
/// from the bottom left. The rectangle is always up to date, whether or not the object is active. One that has been
/// given neither anchors nor a size covers its parent.
class RectTransform final : public Transform {
public:
    RectTransform() : Transform(PlacesItself{}) {}

    void Describe(Fields& fields) override;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;
    /// Empty when the parent has no rectangle, which then counts as a point.
    const Ref<RectTransform>& ParentRect() const { return _parentRect; }

    Vec2 AnchorMin() const { return GetAnchors().min; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
    Vec2 AnchorMax() const { return GetAnchors().max; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    /// Keeps the anchored position and the size delta, as does `SetPivot`.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// Where the pivot is, seen from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 sizeDelta);
    /// The bottom left corner, seen from the lower anchor.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// The top right corner, seen from the upper anchor.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    Vec2 Size() const;
    /// Resizes around the pivot, whatever the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);
    /// Makes the rectangle cover its parent's.
    void Stretch();
    /// Along one axis, gives it a length that starts `offset` from the parent's left or top edge.
    void PlaceFromTopLeft(Axis axis, float offset, float length);
    /// Takes the place that its mirror image across the middle of the parent has: anchors, pivot, offsets and tilt.
    /// Twice gives back the place that it had.
    void MirrorAcrossParent();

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
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Anchors GetAnchors() const;
    /// The point between the anchors that the anchored position counts from, in the parent's space.
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    Vec2 MarginShift() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Turns defaults and margins into plain values, so that one of them can change without moving the others.
    void Settle();
    template <class Change>
    void Reshape(const Change& change);
    void AnnounceResize();

    // As a template gives them: what it leaves out follows from the rest.
    std::optional<Anchors> _anchors;
    std::optional<Vec2> _pivot;
    std::optional<Vec2> _size;
    Vec2 _offset{0, 0};
    Padding _margin;
    /// Once set, it takes the place of the size and the margins.
    std::optional<Vec2> _sizeDelta;

    Ref<RectTransform> _parentRect;
};

/// The upright box around a transformed rectangle.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

/// The object's rect transform; null when it has a plain transform.
Ref<RectTransform> RectOf(const GameObject& object);

/// A new, active UI object in the middle of its parent.
Ref<RectTransform> CreateRect(std::string name, Transform& parent);

}  // namespace hx
