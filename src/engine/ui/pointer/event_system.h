#pragma once

#include <map>
#include <vector>

#include "engine/ui/pointer/pointer_event.h"

namespace hx {

struct RaycastResult {
    Ref<GameObject> gameObject;
};

/// Turns each finger, and the mouse, into the events of pointer_event.h, before the frame's updates run.
class EventSystem {
public:
    /// How far a pointer moves from its press before it drags, in screen pixels.
    static constexpr float DRAG_THRESHOLD = 16;

    /// The running engine's.
    static EventSystem& Instance();

    /// Everything that a pointer at this point would hit, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
};

}  // namespace hx
