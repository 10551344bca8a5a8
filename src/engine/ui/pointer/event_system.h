#pragma once

#include <map>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/pointer/gesture.h"

namespace hx {

struct Touch;

struct RaycastResult {
    Ref<GameObject> gameObject;
};

/// Turns the fingers and the wheel into the events of pointer_event.h, before the frame's updates run.
class EventSystem final : public EngineService {
public:
    /// How far a pointer moves from its press before it drags, in screen pixels.
    static constexpr float DRAG_THRESHOLD = 16;

    /// The running engine's.
    static EventSystem& Instance();

    /// Everything that a pointer at this point would hit, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;

    void OnPhase(FramePhase phase) override;

private:
    Ref<GameObject> TopmostAt(Vec2 screenPoint) const;
    void Follow(const Touch& touch);
    void TurnWheel(float notches) const;

    /// By finger.
    std::map<int, Gesture> _gestures;
};

}  // namespace hx
