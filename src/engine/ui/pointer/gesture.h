#pragma once

#include <vector>

#include "engine/ui/pointer/pointer_event.h"

namespace hx {

/// Follows one finger from press through drag to release, and sends the events on the way. Each call is
/// given the topmost object under the pointer.
class Gesture {
public:
    explicit Gesture(int pointerId) : _event{.pointerId = pointerId} {}

    void Press(Vec2 position, const Ref<GameObject>& hit);
    void MoveTo(Vec2 position, const Ref<GameObject>& hit);
    void Release();

private:
    void Hover(const Ref<GameObject>& hit);
    void BeginDrag();
    void EndPress();
    void Send(const Ref<GameObject>& target, PointerEvent kind) const;

    PointerEventData _event;
    /// From the object under the pointer up to its root.
    std::vector<Ref<GameObject>> _hovered;
    Ref<GameObject> _clickTarget;
};

}  // namespace hx
