/*
 * In the Messages phase, hands each touch to the gesture of its finger, then sends the wheel's
 * turn to whatever is under the mouse. A gesture is created when its touch begins and leaves the
 * map when the touch ends. Both paths ask for the topmost object at a point.
 */
#include "engine/ui/pointer/event_system.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/pointer/physics_raycaster.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {
namespace {

std::optional<RaycastHit> RaycastScene(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    const auto* raycaster = camera ? FindEnabled<PhysicsRaycaster>(*camera) : nullptr;
    return raycaster ? Raycast(camera->ScreenPointToRay(screenPoint), raycaster->eventMask) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(PhysicsRaycaster);

EventSystem& EventSystem::Instance() { return Engine::Service<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> hits = CanvasSystem::Instance().Raycast(screenPoint);
    // Added last, so that TopmostAt, which takes the front, finds a collider only where no widget
    // was hit.
    if (const auto hit = RaycastScene(screenPoint)) hits.push_back({hit->collider->GetObject()});
    return hits;
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Messages) return;
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (Input::WheelNotches() != 0) TurnWheel(Input::WheelNotches());
}

Ref<GameObject> EventSystem::TopmostAt(Vec2 screenPoint) const {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::Follow(const Touch& touch) {
    const Ref<GameObject> hit = TopmostAt(touch.position);
    if (touch.phase == TouchPhase::Began) {
        // Replaces a gesture still stored for this finger, so that each press starts from fresh
        // state.
        return _gestures.insert_or_assign(touch.fingerId, Gesture(touch.fingerId))
            .first->second.Press(touch.position, hit);
    }
    const auto gesture = _gestures.find(touch.fingerId);
    if (gesture == _gestures.end()) return;
    // The last touch moves too, so that the release acts on the object under the final position.
    gesture->second.MoveTo(touch.position, hit);
    // Taken out of the map first, so the map no longer holds the gesture while its handlers run.
    if (touch.phase == TouchPhase::Ended) _gestures.extract(gesture).mapped().Release();
}

void EventSystem::TurnWheel(float notches) const {
    const Vec2 position = Input::MousePosition();
    const PointerEventData event{.position = position, .scrollDelta = notches, .pointerEnter = TopmostAt(position)};
    BubblePointerEvent(event.pointerEnter, PointerEvent::Scroll, event);
}

}  // namespace hx
