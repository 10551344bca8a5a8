/*
 * Works out a rectangle from its parent's. The anchors pick a span of the parent, the size delta
 * is added to it, and the pivot is both the local origin and the point that the offset places.
 * Values left unset are derived from the others, until Reshape settles them all into explicit
 * ones. Reshape then tells the widgets, the stretched children and the layout if the rectangle has
 * changed. Sizes are computed on request through the parents, not kept.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {
namespace {

constexpr float DEFAULT_LENGTH = 100;

std::array<Vec3, 4> Corners(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {Vec3(rect.x, rect.y, 0), Vec3(rect.x, max.y, 0), Vec3(max.x, max.y, 0), Vec3(max.x, rect.y, 0)};
}

Rect BoxAround(const Rect& rect, const auto& mapPoint) {
    std::array<Vec3, 4> corners = Corners(rect);
    std::ranges::transform(corners, corners.begin(), mapPoint);
    // The mapping may turn the rectangle, so any corner can end up outermost and all four are
    // compared.
    return Rect::FromCorners(glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
                             glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])));
}

}  // namespace

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    fields("size", _size)("anchor", _anchors)("pos", _offset)("pivot", _pivot)("margin", _margin)("sizeDelta",
                                                                                                  _sizeDelta);
    Transform::Describe(fields);
}

Vec3 RectTransform::LocalPosition() const { return {AnchorPoint() + AnchoredPosition(), Transform::LocalPosition().z}; }

void RectTransform::SetLocalPosition(Vec3 position) {
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
    // The base keeps only the depth; x and y live in _offset, from which LocalPosition derives
    // them.
    Transform::SetLocalPosition({0, 0, position.z});
}

Anchors RectTransform::GetAnchors() const {
    if (_anchors) return *_anchors;
    // With a size but no anchors it sits in the middle of the parent; with neither it fills the
    // parent.
    return _size ? Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}} : Anchors{};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] { _anchors = Anchors{min, max}; });
}

// By default the middle of the anchors: those of "top-left" give the pivot (0, 1), so the
// rectangle lies inside that corner rather than across it.
Vec2 RectTransform::Pivot() const { return _pivot ? *_pivot : (AnchorMin() + AnchorMax()) / 2.f; }

void RectTransform::SetPivot(Vec2 pivot) {
    Reshape([&] { _pivot = pivot; });
}

Vec2 RectTransform::AnchorPoint() const {
    if (!_parentRect) return {0, 0};
    const Rect parent = _parentRect->GetRect();
    const Anchors anchors = GetAnchors();
    // The pivot's place between the anchors. In a parent from -200 to 200, anchors 0 and 1 with
    // pivot 0.25 give -200 + 400 * 0.25 = -100.
    return parent.Min() + parent.Size() * (anchors.min + (anchors.max - anchors.min) * Pivot());
}

Vec2 RectTransform::AnchoredPosition() const { return _offset + MarginShift(); }

// Moves the pivot to its place in the room that the margins leave: with 10 left, 30 right and
// pivot 0.5, the shift is 10 - 40 * 0.5 = -10.
Vec2 RectTransform::MarginShift() const { return Vec2(_margin.left, _margin.bottom) - _margin.Total() * Pivot(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 offset = position - MarginShift();
    // A move changes no size, so it skips Reshape, and an unchanged offset marks nothing.
    if (std::exchange(_offset, offset) != offset) MarkMoved();
}

Vec2 RectTransform::SizeDelta() const {
    if (_sizeDelta) return *_sizeDelta;
    const Anchors anchors = GetAnchors();
    Vec2 delta = _size.value_or(Vec2(DEFAULT_LENGTH));
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        // On a stretched axis the margins replace the size: 10 and 30 in a span of 400 leave 360.
        if (anchors.min[axis] != anchors.max[axis]) delta[axis] = -_margin.Total()[axis];
    }
    return delta;
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Reshape([&] { _sizeDelta = sizeDelta; });
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }

void RectTransform::SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }

Vec2 RectTransform::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void RectTransform::SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Reshape([&] {
        _sizeDelta = max - min;
        // Settle has cleared the margin, so the offset alone places the pivot. From 10 to 60 with
        // pivot 0.5, the delta is 50 and the offset 10 + 25 = 35.
        _offset = min + *_sizeDelta * Pivot();
    });
}

Vec2 RectTransform::AnchorSpan() const {
    const Anchors anchors = GetAnchors();
    return _parentRect && anchors.min != anchors.max ? _parentRect->Size() * (anchors.max - anchors.min) : Vec2(0);
}

Vec2 RectTransform::Size() const { return AnchorSpan() + SizeDelta(); }

// Undoes Size: to be 300 long over a span of 400, the delta is -100.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::SetSize(Axis axis, float length) {
    Vec2 delta = SizeDelta();
    delta[axis] = length - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

void RectTransform::PlaceFromTopLeft(Axis axis, float offset, float length) {
    Reshape([&] {
        const bool isHorizontal = axis == HORIZONTAL;
        // Settle has filled both optionals, so they can be dereferenced here. The anchors close on
        // the left or top edge, which fixes the length whatever the parent's size.
        _anchors->min[axis] = _anchors->max[axis] = isHorizontal ? 0 : 1;
        (*_sizeDelta)[axis] = length;
        // Vertical positions grow upwards: 20 from the top with length 50 and pivot 0.5 gives -20
        // - 50 + 25 = -45, a span from -70 to -20.
        _offset[axis] = (isHorizontal ? offset : -offset - length) + length * Pivot()[axis];
    });
}

void RectTransform::MirrorAcrossParent() {
    // All four are read first, because the setters below change what they return.
    const Vec2 min = AnchorMin();
    const Vec2 max = AnchorMax();
    const Vec2 offsetMin = OffsetMin();
    const Vec2 offsetMax = OffsetMax();
    SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    SetPivot({1 - Pivot().x, Pivot().y});
    // The sides swap and change sign: offsets 10 and 60 become -60 and -10.
    SetOffsetMin({-offsetMax.x, offsetMin.y});
    SetOffsetMax({-offsetMin.x, offsetMax.y});
    const Quat tilt = LocalRotation();
    // A mirror keeps a turn about x and reverses those about y and z.
    SetLocalRotation(Quat(tilt.w, tilt.x, -tilt.y, -tilt.z));
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    // Puts the pivot at the local origin: a length of 100 with pivot 0.25 runs from -25 to 75.
    const Vec2 min = -size * Pivot();
    return {min.x, min.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    std::array<Vec3, 4> corners = Corners(GetRect());
    for (Vec3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

Rect RectTransform::ScreenRect() const { return TransformRect(LocalToWorld(), GetRect()); }

/// Inside `space` it does without the world, so that the answer holds while a view is scaled down to nothing.
Rect RectTransform::BoundsIn(const Transform& space) const {
    if (!IsChildOf(space)) {
        return BoxAround(GetRect(), [&](Vec3 point) { return space.InverseTransformPoint(TransformPoint(point)); });
    }
    Mat4 toSpace(1);
    for (const Transform* at = this; at && at != &space; at = at->Parent()) {
        // Each parent is multiplied on the left, so a point passes through the innermost transform
        // first.
        toSpace = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * toSpace;
    }
    return TransformRect(toSpace, GetRect());
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
    return InverseTransformPoint(Vec3(screenPoint, Position().z));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // The upright box also rules out a rectangle scaled to nothing, into which every point would map.
    return ScreenRect().Contains(screenPoint) && GetRect().Contains(ScreenToLocalPoint(screenPoint));
}

void RectTransform::OnParentChanged() {
    // Null under a plain Transform; the anchor point is then the origin and the span zero.
    _parentRect = dynamic_cast<RectTransform*>(Parent());
    if (AnchorMin() != AnchorMax()) AnnounceResize();
}

void RectTransform::OnChildrenChanged() {
    for (const auto& component : GetObject().Components()) {
        if (auto* widget = dynamic_cast<UIBehaviour*>(component.get())) widget->OnChildrenChanged();
    }
}

void RectTransform::Settle() {
    // Derived values are read before the fields they come from are overwritten. The offset and the
    // size delta take the margin in, so clearing it at the end leaves the rectangle where it was.
    const Anchors anchors = GetAnchors();
    const Vec2 sizeDelta = SizeDelta();
    _offset = AnchoredPosition();
    _pivot = Pivot();
    _anchors = anchors;
    _sizeDelta = sizeDelta;
    _margin = {};
}

template <class Change>
void RectTransform::Reshape(const Change& change) {
    const Rect before = GetRect();
    Settle();
    change();
    MarkMoved();
    // The rectangle is relative to the pivot, so a new pivot counts as a change even at the same
    // size.
    if (GetRect() == before) return;
    AnnounceResize();
    layout::MarkForRebuild(*this);
}

void RectTransform::AnnounceResize() {
    for (const auto& component : GetObject().Components()) {
        if (auto* widget = dynamic_cast<UIBehaviour*>(component.get())) widget->OnRectResized();
    }
    for (const auto& object : ChildObjects()) {
        const Ref<RectTransform> child = RectOf(*object);
        // A child anchored to a point, or without a rectangle, does not depend on this size, so
        // the news stops there.
        if (child && child->AnchorMin() != child->AnchorMax()) child->AnnounceResize();
    }
}

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
    return BoxAround(rect, [&matrix](Vec3 point) { return TransformPoint(matrix, point); });
}

Ref<RectTransform> RectOf(const GameObject& object) { return dynamic_cast<RectTransform*>(&object.GetTransform()); }

Ref<RectTransform> CreateRect(std::string name, Transform& parent) {
    const auto rect = std::make_shared<RectTransform>();
    const std::shared_ptr<GameObject> object = GameObject::CreateDetached(std::move(name), rect);
    // Shaped while still detached, so that the parent receives it with its anchors and size
    // already set.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSize(Vec2(DEFAULT_LENGTH));
    GameObject::Place(object, parent);
    return rect.get();
}

}  // namespace hx
