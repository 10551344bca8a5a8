#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/engine.h"
#include "engine/ui/pointer/event_system.h"

namespace hx {

class Canvas;
class DrawList;

/// Walks the enabled canvases, to draw them and to find what lies under a pointer.
class CanvasSystem final : public EngineService {
public:
    CanvasSystem();

    /// The running engine's.
    static CanvasSystem& Instance() { return Engine::Service<CanvasSystem>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Topmost first.
    std::vector<RaycastResult> Raycast(Vec2 screenPoint) const;

private:
    std::vector<Ref<Canvas>> BackToFront() const;
    void Draw(DrawList& list) const;

    std::vector<Ref<Canvas>> _canvases;
    Connection _drawing;
};

}  // namespace hx
