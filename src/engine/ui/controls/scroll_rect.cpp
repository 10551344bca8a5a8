/*
 * Moves a content rectangle inside a viewport by changing the content's anchored position. A drag
 * derives that position from how far the pointer has moved since the drag began, a wheel step adds
 * to it, and between drags LateUpdate lets it coast at the velocity measured during the drag. The
 * limits come from MeasureTravel, which measures the rectangles anew at each call, so no stored
 * limits can go stale. LateUpdate also raises the change event, by comparing the position with
 * `_lastPosition`. A drag across the axis that this view scrolls is passed on to an enclosing
 * scroll view until it ends.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/mask.h"

namespace hx {
namespace {

/// The part of its speed that coasting content has left after a second.
constexpr float DECELERATION = 0.135f;
// Slower movement than this is set to exactly zero, so that coasting ends.
constexpr float REST_SPEED = 5;
constexpr float REST_DISTANCE = 0.1f;
/// Of the spring that pulls overstretched content back, in radians a second.
constexpr float SPRING_FREQUENCY = 18;
// The share of a small overshoot that is shown; the share falls as the overshoot grows.
constexpr float STRETCH_COMPLIANCE = 0.55f;
/// How quickly the speed that a release throws with follows the finger's, per second.
constexpr float THROW_TRACKING = 20;
constexpr float WHEEL_STEP = 120;

/// Follows the finger less and less, and never by a whole view.
float Stretch(float overshoot, float viewLength) {
    // Avoids a division by zero, and gives OnDrag a hard stop when it passes a zero length.
    if (viewLength <= 0) return 0;
    // With a view of 1000, an overshoot of 1000 shows as 1000 - 1000 / 1.55, about 355.
    return std::copysign(viewLength - viewLength / (std::abs(overshoot) * STRETCH_COMPLIANCE / viewLength + 1),
                         overshoot);
}

/// One step of a critically damped spring; exact, so that a long frame cannot throw it off.
void Spring(float& overshoot, float& velocity, float seconds) {
    // Both results below need the old overshoot and velocity, so this is worked out before either
    // is overwritten.
    const float push = (velocity + SPRING_FREQUENCY * overshoot) * seconds;
    const float decay = std::exp(-SPRING_FREQUENCY * seconds);
    overshoot = (overshoot + push) * decay;
    velocity = (velocity - SPRING_FREQUENCY * push) * decay;
    // Both must be small: content that passes its limit at speed is not yet at rest.
    if (std::abs(overshoot) < REST_DISTANCE && std::abs(velocity) < REST_SPEED) overshoot = velocity = 0;
}

}  // namespace

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Describe(Fields& fields) {
    fields("content", _content)("viewport", _viewport)("horizontal", horizontal)("vertical", vertical);
    fields("movementType", movementType)("inertia", inertia)("dragEnabled", dragEnabled);
    fields("onValueChanged", onValueChanged)("onBeginDrag", onBeginDrag)("onEndDrag", onEndDrag);
}

void ScrollRect::Awake() {
    GameObject& viewport = Viewport().GetObject();
    if (!viewport.GetComponent<RectMask>() && !viewport.GetComponent<Mask>()) viewport.AddComponent<RectMask>();
}

void ScrollRect::OnDisable() {
    _draggedBy.reset();
    StopMovement();
}

RectTransform& ScrollRect::Viewport() const { return _viewport ? *_viewport : GetRectTransform(); }

RectTransform& ScrollRect::Content() const {
    // The first child is looked up once and then kept, so reordering the children later does not
    // change the content.
    if (!_content && Viewport().ChildCount() > 0) _content = RectOf(Viewport().GetChild(0).GetObject());
    if (!_content) throw Error("The scroll view \"{0}\" has no content", Name());
    return *_content;
}

/// Content that is shorter than the view rests where its pivot says: a top pivot keeps it at the top.
ScrollRect::Travel ScrollRect::MeasureTravel() const {
    const RectTransform& content = Content();
    const RectTransform& parent = *content.ParentRect();
    const Rect view = Viewport().BoundsIn(parent);
    const Rect bounds = content.BoundsIn(parent);
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), Vec2(0));
    // For a view from 0 to 400 and content from -600 to 400 at position 0, `max` is 600 and `min`
    // is 0. Content from 100 to 400 with a top pivot has 100 to spare, so both are 0 and it stays
    // at the top.
    const Vec2 max = content.AnchoredPosition() + view.Min() - bounds.Min() + spare * content.Pivot();
    return {max - glm::max(bounds.Size() - view.Size(), Vec2(0)), max};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Travel travel = MeasureTravel();
    const Vec2 position = Content().AnchoredPosition();
    // An axis without room to travel keeps this default, which means left and top, and is never
    // divided by.
    Vec2 normalized(0, 1);
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        const float range = travel.max[axis] - travel.min[axis];
        if (range > REST_DISTANCE) normalized[axis] = (travel.max[axis] - position[axis]) / range;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (horizontal) SetNormalizedPosition(position.x, HORIZONTAL);
    if (vertical) SetNormalizedPosition(position.y, VERTICAL);
}

void ScrollRect::SetNormalizedPosition(float value, Axis axis) {
    layout::RebuildMarked();
    const Travel travel = MeasureTravel();
    Vec2 position = Content().AnchoredPosition();
    // 0 gives `max` and 1 gives `min`; values outside that range go past the ends, and NaN or
    // infinity counts as 0.
    position[axis] = LerpUnclamped(travel.max[axis], travel.min[axis], std::isfinite(value) ? value : 0);
    Content().SetAnchoredPosition(position);
    _velocity[axis] = 0;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 current = Content().AnchoredPosition();
    // A locked axis keeps its current position, so callers can pass a whole vector.
    Content().SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& event) {
    // A press catches coasting content, but a second pointer does not disturb a drag that is under
    // way.
    if (event.button == PointerButton::Primary && !IsDragging()) StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (event.button != PointerButton::Primary || !dragEnabled || !IsActiveAndEnabled()) return;
    if (IsDragging() && _draggedBy != event.pointerId) return;
    _outerScroll = OuterScrollFor(event);
    // `_draggedBy` is not set on this path, so the drag does not count as this view's own.
    if (_outerScroll) return _outerScroll->OnBeginDrag(event);

    _draggedBy = event.pointerId;
    _dragStartPointer = PointerInContentParent(event);
    // Starting `_lastPosition` here keeps earlier movement out of the first speed measured for the
    // drag.
    _dragStartContent = _lastPosition = Content().AnchoredPosition();
    onBeginDrag.Raise();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (_outerScroll) return _outerScroll->OnDrag(event);
    if (_draggedBy != event.pointerId || !dragEnabled) return;

    // Measured from the start of the drag instead of summed up, so a finger that returns from
    // beyond a limit finds the content where it left it.
    Vec2 position = _dragStartContent + PointerInContentParent(event) - _dragStartPointer;
    if (movementType != MovementType::Unrestricted) {
        const Travel travel = MeasureTravel();
        const Vec2 allowed = glm::clamp(position, travel.min, travel.max);
        const Vec2 view = movementType == MovementType::Elastic ? Viewport().Size() : Vec2(0);
        position = allowed + Vec2(Stretch(position.x - allowed.x, view.x), Stretch(position.y - allowed.y, view.y));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    // The link is cleared before the call, so the next drag chooses its receiver afresh.
    if (const Ref<ScrollRect> outer = std::exchange(_outerScroll, {})) return outer->OnEndDrag(event);
    if (_draggedBy != event.pointerId) return;
    // Reset first, so that handlers of `onEndDrag` already see IsDragging() as false. The velocity
    // stays for Coast.
    _draggedBy.reset();
    onEndDrag.Raise();
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (!dragEnabled || IsDragging()) return;
    const Travel travel = MeasureTravel();
    // In a vertical view a delta of -1 raises the content by 120 units, towards its end. Vertical
    // wins when both axes are free.
    const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * (event.scrollDelta * WHEEL_STEP);
    StopMovement();
    SetContentAnchoredPosition(glm::clamp(Content().AnchoredPosition() + step, travel.min, travel.max));
}

bool ScrollRect::CatchesPointer(Vec2 screenPoint) const {
    return Viewport().ContainsScreenPoint(screenPoint) && !GetComponent<Graphic>();
}

Vec2 ScrollRect::PointerInContentParent(const PointerEventData& event) const {
    return Content().ParentRect()->ScreenToLocalPoint(event.position);
}

Ref<ScrollRect> ScrollRect::OuterScrollFor(const PointerEventData& event) const {
    const Axis axis = std::abs(event.delta.x) > std::abs(event.delta.y) ? HORIZONTAL : VERTICAL;
    const Ref<Transform> parent = GetTransform().Parent();
    // A view that can move along the drag's main axis keeps the drag.
    if (FreeAxes()[axis] > 0 || !parent) return {};
    const Ref<ScrollRect> outer = parent->GetObject().GetComponentInParent<ScrollRect>();
    return outer && outer->FreeAxes()[axis] > 0 ? outer : nullptr;
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (!IsDragging()) {
        Coast(seconds);
    } else if (inertia) {
        // The velocity closes a third of the gap per frame at 60 frames a second, so one uneven
        // frame does not decide the throw.
        _velocity = Lerp(_velocity, (Content().AnchoredPosition() - _lastPosition) / seconds, seconds * THROW_TRACKING);
    }
    const Vec2 position = Content().AnchoredPosition();
    if (position != std::exchange(_lastPosition, position)) {
        onValueChanged.Raise(NormalizedPosition());
        if (_content) _lastPosition = _content->AnchoredPosition();  // a handler's jump is not the finger's speed
    }
}

void ScrollRect::Coast(float seconds) {
    layout::RebuildMarked();
    const Travel travel = MeasureTravel();
    const Vec2 start = Content().AnchoredPosition();
    Vec2 position = start;
    _velocity *= FreeAxes();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (FreeAxes()[axis] > 0) position[axis] = CoastAlong(axis, start[axis], travel, seconds);
    }
    // Content at rest is not written to, which spares derived classes the work they do on each
    // movement.
    if (position != start) SetContentAnchoredPosition(position);
}

float ScrollRect::CoastAlong(Axis axis, float position, const Travel& travel, float seconds) {
    float& velocity = _velocity[axis];
    const float allowed = Clamp(position, travel.min[axis], travel.max[axis]);
    float overshoot = position - allowed;
    // The spring replaces the inertia while content is overstretched, and works even with
    // `inertia` off.
    if (movementType == MovementType::Elastic && std::abs(overshoot) > REST_DISTANCE / 2) {
        Spring(overshoot, velocity, seconds);
        return allowed + overshoot;
    }
    // The power makes the slowdown independent of the frame rate: two steps of half a second leave
    // 0.135 of the speed, as one of a second does.
    velocity *= inertia ? std::pow(DECELERATION, seconds) : 0;
    if (std::abs(velocity) < REST_SPEED) velocity = 0;
    position += velocity * seconds;
    // Elastic content may pass its limit here; the spring takes over in the next frame.
    if (movementType != MovementType::Clamped) return position;

    const float stopped = Clamp(position, travel.min[axis], travel.max[axis]);
    if (stopped != position) velocity = 0;
    return stopped;
}

}  // namespace hx
