#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/scene/engine.h"

namespace hx {

class Camera;
class Renderer;
class Transform;

/// Turns the scene into a draw list: what the main camera sees, then the debug lines, then the overlays. At the end of
/// each frame it shows that list on the platform's display, if there is one.
class RenderSystem final : public EngineService {
public:
    static RenderSystem& Instance() { return Engine::Service<RenderSystem>(); }

    RenderSystem();
    ~RenderSystem() override;

    void OnPhase(FramePhase phase) override;

    /// The list stays valid until the next call.
    const DrawList& BuildFrame();

    /// They count until they are disabled or destroyed. A renderer that is enabled again before the frame is drawn
    /// keeps its place in the order.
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
    friend class Renderer;

    /// What the queue reads of a listed renderer, kept side by side with the others so that the walk over all of them
    /// touches a renderer only when it is in view, and its transform only when it moved: a still one is known by the
    /// count of its own moves and by its carrier, which it shares with its neighbours.
    struct Listing {
        /// Null once the renderer is destroyed or dropped.
        Renderer* renderer = nullptr;
        const Transform* transform = nullptr;
        const std::atomic<uint32_t>* ownMoves = nullptr;
        bool isEnabled = false;
        bool tellsBoundsChanges = false;
        /// Whether `bounds` holds: until the renderer says that its bounds changed.
        bool knowsBounds = false;
        /// Whether the terms below hold: until `bounds` no longer does, `ownMoves` grows past `ownMovesSeen`,
        /// `carrier` counts more moves than `carrierMoves`, or the camera turns or zooms.
        bool isPlaced = false;
        /// Whether the last walk placed it, and so whether the next is likely to read its transform.
        bool wasPlaced = false;
        uint32_t ownMovesSeen = 0;
        const Transform* carrier = nullptr;
        uint64_t carrierMoves = 0;
        /// The renderer's, kept so that a renderer that only moved is placed without reading it.
        std::optional<Rect> bounds;
        /// The bounds in clip space, less the camera's shift, which changes whenever the camera follows something.
        /// The centre is kept as the terms of the view's product with it that its first three columns give, those of
        /// x and y together and that of z, and as its w, by which the shift is scaled; the test adds them up in the
        /// product's own order, so that it is exactly the test of the whole product.
        Vec2 centreXY{0};
        Vec2 centreZ{0};
        float centreW = 1;
        /// Half the width and height of the bounds' box in clip space.
        Vec2 halfSize{0};
    };

    struct DebugLine {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    // Kept in step by the renderer's hooks.
    void SwitchOff(Renderer& renderer);
    void Forget(Renderer& renderer);
    void ForgetBounds(const Renderer& renderer);

    void DropDisabledRenderers();
    /// Closes the gaps that dropped renderers left, keeping the order of the others.
    void CloseGaps();
    void DrawScene(const Camera& camera);
    /// The renderers in view, in drawing order.
    std::span<const QueuedRenderer> QueueRenderersInView(const Mat4& worldToClip);
    /// Unplaces every listing when the camera turned or zoomed since the last frame.
    void FollowViewTurn(const Mat4& worldToClip);
    static bool IsInView(Listing& listing, const Mat4& worldToClip);
    /// Takes the listing's bounds in clip space anew.
    static void Place(Listing& listing, const Mat4& worldToClip);
    void DrawOutline(Renderer& renderer, const Camera& camera, const Look& look, const Mat4& worldToClip);
    void DrawDebugLines(const Camera& camera);

    DrawList _list;
    /// In the order in which they were listed, with gaps where renderers were dropped.
    std::vector<Listing> _listings;
    int _gaps = 0;
    /// Listings disabled since the last drop; a renderer enabled again in time keeps its place.
    std::vector<int> _switchedOff;
    std::vector<Ref<Camera>> _cameras;
    DrawOrder _order;
    /// The first three columns of the last frame's view, by which the listings are placed.
    std::array<Vec4, 3> _viewTurn{};
    std::vector<DebugLine> _debugLines;
    Connection _sceneLoads;
    bool _hasLoadedScene = false;
};

}  // namespace hx
