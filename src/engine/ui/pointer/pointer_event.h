#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace hx {

class GameObject;

enum class PointerButton { Primary, Secondary, Middle };

/// The state of one finger, or of the mouse, as its events are delivered. Positions are screen pixels, y up.
struct PointerEventData {
    int pointerId = -1;
    PointerButton button = PointerButton::Primary;
    Vec2 position{0, 0};
    /// The movement since the last event; at the start of a drag, since the press.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// In notches of the wheel; positive is away from the player.
    float scrollDelta = 0;
    bool dragging = false;
    /// The topmost object under the pointer.
    Ref<GameObject> pointerEnter;
    /// The object that took the press.
    Ref<GameObject> pointerPress;
    /// The object that is dragged, or would be if the pointer moved on.
    Ref<GameObject> pointerDrag;
};

// A component receives an event by deriving from its handler. An event goes to the object that was hit or to the
// nearest one above it with such a handler. Once an object has taken a press or a drag, it gets the rest of that
// gesture wherever the pointer goes, and even if it is hidden meanwhile.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Goes to the object that took the press: on release, or when another object takes the gesture over as a drag.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// A press and release on the same object, with no drag between them.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Enter, exit and move go to the object under the pointer and to all those above it.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

struct IPointerMoveHandler {
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& event) = 0;
};

/// The four moments of a drag, which all go to one object.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// The press that may become a drag.
    virtual void OnInitializePotentialDrag(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

/// Something dragged, `event.pointerDrag`, is let go over this object; its drag ends right after.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEventData& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

/// Lets a component decide where its object and those below it can be hit.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;
};

enum class PointerEvent { Down, Up, Click, Enter, Exit, Move, PotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll };

/// Calls the handlers on the enabled components of `target`, and tells whether there was one.
bool SendPointerEvent(GameObject& target, PointerEvent kind, const PointerEventData& event);

/// The nearest object at or above `start` that handles this kind of event.
Ref<GameObject> FindPointerHandler(Ref<GameObject> start, PointerEvent kind);

/// Sends the event to the nearest object at or above `start` that handles it, and returns that object.
Ref<GameObject> BubblePointerEvent(Ref<GameObject> start, PointerEvent kind, const PointerEventData& event);

}  // namespace hx
