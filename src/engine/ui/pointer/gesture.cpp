/*
 * Keeps the state of one finger and turns its movements into events. Press chooses who takes the
 * press, the click and the drag; MoveTo starts the drag or goes on with it; Release ends what is
 * under way. All three pass through Hover, which compares the old chain of objects with the new
 * one. Events carry the shared _event, so its fields must be set before sending.
 */
#include "engine/ui/pointer/gesture.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/pointer/input_lock.h"

namespace hx {
namespace {

bool Holds(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void Gesture::MoveTo(Vec2 position, const Ref<GameObject>& hit) {
    _event.delta = position - _event.position;
    _event.position = position;
    if (!_event.pointerDrag) _event.dragging = false;  // it may have been destroyed
    Hover(hit);
    // Hover runs even for a resting finger, as objects can move beneath it; the rest needs real
    // movement.
    if (_event.delta == Vec2(0)) return;

    for (const Ref<GameObject>& object : _hovered) Send(object, PointerEvent::Move);
    if (!_event.pointerDrag) return;
    // Pressed at (100, 100), a finger at (110, 100) does nothing yet; at (116, 100) it sends
    // BeginDrag and then Drag in the same call.
    if (!_event.dragging && Distance(position, _event.pressPosition) >= EventSystem::DRAG_THRESHOLD) BeginDrag();
    if (_event.dragging) Send(_event.pointerDrag, PointerEvent::Drag);
}

void Gesture::Press(Vec2 position, const Ref<GameObject>& hit) {
    _event.position = _event.pressPosition = position;
    Hover(hit);
    _clickTarget = FindPointerHandler(_event.pointerEnter, PointerEvent::Click);
    _event.pointerDrag = FindPointerHandler(_event.pointerEnter, PointerEvent::Drag);
    _event.pointerPress = FindPointerHandler(_event.pointerEnter, PointerEvent::Down);
    if (!_event.pointerPress) _event.pointerPress = FindPointerHandler(_event.pointerEnter, PointerEvent::Up);
    Send(_event.pointerPress, PointerEvent::Down);
    Send(_event.pointerDrag, PointerEvent::PotentialDrag);
}

void Gesture::Release() {
    // Looked up before Up is sent, since its handlers may change the objects; whether it is still
    // active is asked afterwards.
    const Ref<GameObject> clicked = FindPointerHandler(_event.pointerEnter, PointerEvent::Click);
    Send(_event.pointerPress, PointerEvent::Up);
    if (_event.dragging) {
        BubblePointerEvent(_event.pointerEnter, PointerEvent::Drop, _event);
        Send(_event.pointerDrag, PointerEvent::EndDrag);
    } else if (clicked && clicked == _clickTarget && clicked->IsActiveInHierarchy()) {
        Send(clicked, PointerEvent::Click);
    }
    Hover({});
}

void Gesture::Hover(const Ref<GameObject>& hit) {
    // Without a hit, the chain decides: pointerEnter may have been destroyed while objects above
    // it still await their exit.
    if (hit ? hit == _event.pointerEnter : _hovered.empty()) return;
    _event.pointerEnter = hit;
    std::vector<Ref<GameObject>> before = std::exchange(_hovered, {});
    for (Ref<Transform> node = hit ? &hit->GetTransform() : nullptr; node; node = node->Parent()) {
        _hovered.emplace_back(node->GetObject());
    }
    for (const Ref<GameObject>& object : before) {
        if (!Holds(_hovered, object)) Send(object, PointerEvent::Exit);
    }
    for (const Ref<GameObject>& object : _hovered) {
        if (!Holds(before, object)) Send(object, PointerEvent::Enter);
    }
}

void Gesture::BeginDrag() {
    // Leaves dragging false, so later moves ask again and the drag can begin once the lock opens.
    if (IsInputLocked(*_event.pointerDrag)) return;
    _event.delta = _event.position - _event.pressPosition;
    _event.dragging = true;
    // If the dragged object is destroyed, dragging turns false again; the empty target then still
    // prevents a click on release.
    _clickTarget = {};
    Send(_event.pointerDrag, PointerEvent::BeginDrag);
    if (_event.pointerPress != _event.pointerDrag) EndPress();
}

void Gesture::EndPress() {
    Send(_event.pointerPress, PointerEvent::Up);
    _event.pointerPress = {};
}

void Gesture::Send(const Ref<GameObject>& target, PointerEvent kind) const {
    if (target) SendPointerEvent(*target, kind, _event);
}

}  // namespace hx
