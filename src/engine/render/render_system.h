#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace hx {

class Camera;
class Renderer;

/// Turns the scene into a draw list: what the main camera sees, then the debug lines, then the overlays. At the end of
/// each frame it shows that list on the platform's display, if there is one.
class RenderSystem final : public EngineService {
public:
    static RenderSystem& Instance() { return Engine::Service<RenderSystem>(); }

    RenderSystem();

    void OnPhase(FramePhase phase) override;

    /// The list stays valid until the next call.
    const DrawList& BuildFrame();

    /// They count until they are disabled or destroyed.
    void Add(Renderer& renderer);
    void Add(Camera& camera);
    Ref<Camera> MainCamera() const;

    /// A thin line between two points of the world, over the scene, in this frame only.
    void DrawDebugLine(const Vec3& from, const Vec3& to, const Color& color = COLOR_WHITE);

    ShaderValues globals;

    /// Window pixels for each pixel of the virtual screen; glyphs are rasterised for it.
    float pixelScale = 1;

    /// Raised in every built frame with the screen view set; the canvas draws here.
    Signal<DrawList&> drawingOverlay;

private:
    /// A renderer in view, with its place in the drawing order.
    struct Queued {
        int64_t layerAndOrder;
        Renderer* renderer;
    };

    struct DebugLine {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    void DropDisabledRenderers();
    void DrawScene(const Camera& camera);
    void QueueRenderersInView(const Mat4& worldToClip);
    void DrawOutline(Renderer& renderer, const Camera& camera, const Look& look, const Mat4& worldToClip);
    void DrawDebugLines(const Camera& camera);

    DrawList _list;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Queued> _queue;
    std::vector<DebugLine> _debugLines;
    Connection _sceneLoads;
    bool _hasLoadedScene = false;
};

}  // namespace hx
