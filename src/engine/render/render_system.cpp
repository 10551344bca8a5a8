#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace hx {
namespace {

/// An outline is the silhouette drawn this many times, shifted evenly around.
constexpr int OUTLINE_COPIES = 8;
constexpr float DEBUG_LINE_PIXELS = 3;
/// In clip space: bounds leave out a renderer's outline.
constexpr float CULLING_MARGIN = 0.02f;

/// The renderers in drawing order lie all over the heap: each is fetched this many drawings ahead, and what it points
/// to, its transform and the rest of what it draws from, half as many, once its first lines have come in.
constexpr size_t DRAW_AHEAD = 4;
constexpr size_t POINTED_AHEAD = DRAW_AHEAD / 2;

/// Asks for the lines that the drawing of a renderer reads first: its look and its first fields of a subclass.
void FetchAhead(const Renderer& renderer) {
    constexpr size_t LINE = 64;
    const auto* bytes = reinterpret_cast<const char*>(&renderer);
    for (size_t offset = 0; offset < sizeof(Renderer) + LINE; offset += LINE) __builtin_prefetch(bytes + offset);
}

int64_t LayerAndOrder(const Renderer& renderer) {
    constexpr int64_t ORDERS_PER_LAYER = int64_t{1} << 32;
    return static_cast<int>(renderer.sortingLayer) * ORDERS_PER_LAYER + renderer.sortingOrder;
}

/// The background stands for the ground, so it takes the weather and the time of day as a sprite would.
Color Lit(const Color& color, const Look& light) {
    constexpr Vec3 LUMINANCE{0.299f, 0.587f, 0.114f};
    const Vec3 plain(color.ToVec4());
    const Vec3 lit = Lerp(plain, Vec3(glm::dot(plain, LUMINANCE)), light.grey) * light.multiply + light.add;
    return {lit.x, lit.y, lit.z, color.a};
}

}  // namespace

RenderSystem::RenderSystem()
    : _sceneLoads(SceneManager::Instance().sceneLoaded.Connect([this](Scene&) { _hasLoadedScene = true; })) {}

RenderSystem::~RenderSystem() {
    // Renderers that outlive the engine's services no longer point here.
    for (const Listing& listing : _listings) {
        if (listing.renderer) listing.renderer->_listing = Renderer::NOT_LISTED;
    }
}

void RenderSystem::OnPhase(FramePhase phase) {
    Display* display = Engine::Current().GetPlatform().GetDisplay();
    if (phase == FramePhase::Input) {
        _debugLines.clear();
        if (display) pixelScale = display->PixelScale();
    } else if (phase == FramePhase::Draw) {
        DropDisabledRenderers();
        if (display) display->Show(BuildFrame());
    }
}

const DrawList& RenderSystem::BuildFrame() {
    _list.Clear();
    _list.isSceneChange = std::exchange(_hasLoadedScene, false);
    _list.background = COLOR_BLACK;
    if (const Ref<Camera> camera = MainCamera()) {
        _list.background = Lit(camera->background, Look::OfSceneLight(globals));
        DrawScene(*camera);
        _list.SetScreenView();
        DrawDebugLines(*camera);
    }
    drawingOverlay.Raise(_list);
    return _list;
}

void RenderSystem::Add(Renderer& renderer) {
    if (renderer._listing != Renderer::NOT_LISTED) {
        _listings[renderer._listing].isEnabled = true;
        return;
    }
    renderer._listing = static_cast<int>(_listings.size());
    _listings.push_back({.renderer = &renderer,
                         .transform = &renderer.GetTransform(),
                         .isEnabled = true,
                         .tellsBoundsChanges = renderer.TellsBoundsChanges()});
}

void RenderSystem::Add(Camera& camera) {
    std::erase_if(_cameras, [&](const Ref<Camera>& listed) { return !listed || listed.Get() == &camera; });
    _cameras.emplace_back(camera);
}

Ref<Camera> RenderSystem::MainCamera() const {
    const auto found = std::find_if(_cameras.rbegin(), _cameras.rend(),
                                    [](const Ref<Camera>& camera) { return camera && camera->IsActiveAndEnabled(); });
    return found == _cameras.rend() ? nullptr : *found;
}

void RenderSystem::DrawDebugLine(const Vec3& from, const Vec3& to, const Color& color) {
    _debugLines.push_back({from, to, color});
}

void RenderSystem::SwitchOff(Renderer& renderer) {
    _listings[renderer._listing].isEnabled = false;
    _switchedOff.push_back(renderer._listing);
}

void RenderSystem::Forget(Renderer& renderer) {
    _listings[renderer._listing] = {};
    renderer._listing = Renderer::NOT_LISTED;
    ++_gaps;
}

void RenderSystem::ForgetBounds(const Renderer& renderer) { _listings[renderer._listing].isPlaced = false; }

void RenderSystem::DropDisabledRenderers() {
    for (const int index : _switchedOff) {
        Listing& listing = _listings[index];
        if (listing.renderer && !listing.isEnabled) Forget(*listing.renderer);
    }
    _switchedOff.clear();
    // Gaps cost the walk little, while closing them writes to every renderer that moves down.
    if (2 * _gaps > static_cast<int>(_listings.size())) CloseGaps();
}

void RenderSystem::CloseGaps() {
    std::erase_if(_listings, [](const Listing& listing) { return !listing.renderer; });
    for (size_t index = 0; index < _listings.size(); ++index) {
        _listings[index].renderer->_listing = static_cast<int>(index);
    }
    _gaps = 0;
    _order.Forget();
}

void RenderSystem::DrawScene(const Camera& camera) {
    const Mat4 worldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Look light = Look::OfSceneLight(globals);
    const std::span<const QueuedRenderer> queue = QueueRenderersInView(worldToClip);

    _list.SetView(worldToClip);
    for (size_t index = 0; index < queue.size(); ++index) {
        if (index + DRAW_AHEAD < queue.size()) FetchAhead(*queue[index + DRAW_AHEAD].renderer);
        if (index + POINTED_AHEAD < queue.size()) {
            const QueuedRenderer& ahead = queue[index + POINTED_AHEAD];
            if (const Transform* transform = _listings[ahead.listing].transform) transform->FetchAhead();
            ahead.renderer->FetchForDrawing();
        }
        Renderer& renderer = *queue[index].renderer;
        Look look = renderer.OwnLook();
        if (renderer.sortingLayer <= SortingLayer::Default) look.Light(light);
        Guarded("drawing a renderer", [&] {
            if (look.outlineWidth > 0) DrawOutline(renderer, camera, look, worldToClip);
            if (look.alpha > 0) renderer.Draw({_list, camera, look});
        });
    }
}

std::span<const QueuedRenderer> RenderSystem::QueueRenderersInView(const Mat4& worldToClip) {
    _order.Begin(_listings.size());
    // Transforms lie all over the heap, and most listings read nothing else of theirs.
    constexpr size_t FETCH_AHEAD = 8;
    for (size_t index = 0; index < _listings.size(); ++index) {
        if (index + FETCH_AHEAD < _listings.size()) {
            if (const Transform* ahead = _listings[index + FETCH_AHEAD].transform) ahead->FetchAhead();
        }
        Listing& listing = _listings[index];
        if (listing.isEnabled && IsInView(listing, worldToClip)) {
            _order.Add({LayerAndOrder(*listing.renderer), static_cast<uint32_t>(index), listing.renderer});
        }
    }
    return _order.Sort();
}

bool RenderSystem::IsInView(Listing& listing, const Mat4& worldToClip) {
    if (!listing.tellsBoundsChanges || !listing.isPlaced || listing.transform->Moves() != listing.moves) {
        Place(listing);
    }
    if (!listing.hasBounds) return true;

    const Vec2 centre(worldToClip * listing.centre);
    const Vec2 across(worldToClip * listing.across * listing.width);
    const Vec2 upwards(worldToClip * listing.upwards * listing.height);
    const Vec2 nearest = glm::abs(centre) - (glm::abs(across) + glm::abs(upwards)) / 2.0f;
    return nearest.x < 1 + CULLING_MARGIN && nearest.y < 1 + CULLING_MARGIN;
}

void RenderSystem::Place(Listing& listing) {
    const std::optional<Rect> bounds = listing.renderer->LocalBounds();
    listing.hasBounds = bounds.has_value();
    if (bounds) {
        const Mat4& toWorld = listing.transform->LocalToWorld();
        listing.moves = listing.transform->Moves();
        listing.centre = toWorld * Vec4(bounds->Center(), 0, 1);
        listing.across = toWorld[0];
        listing.upwards = toWorld[1];
        listing.width = bounds->width;
        listing.height = bounds->height;
    }
    listing.isPlaced = true;
}

void RenderSystem::DrawOutline(Renderer& renderer, const Camera& camera, const Look& look, const Mat4& worldToClip) {
    Look silhouette = look;
    silhouette.Overlay(look.outlineColor, 1);
    const Mat4 projection = camera.ProjectionMatrix();
    for (int copy = 0; copy < OUTLINE_COPIES; ++copy) {
        const float angle = 2 * PI * static_cast<float>(copy) / OUTLINE_COPIES;
        Mat4 shifted = worldToClip;
        shifted[3] += projection * Vec4(std::cos(angle), std::sin(angle), 0, 0) * look.outlineWidth;
        _list.SetView(shifted);
        renderer.Draw({_list, camera, silhouette});
    }
    _list.SetView(worldToClip);
}

void RenderSystem::DrawDebugLines(const Camera& camera) {
    for (const DebugLine& line : _debugLines) {
        const Vec3 from(Vec2(camera.WorldToScreenPoint(line.from)), 0);
        const Vec3 along = Vec3(Vec2(camera.WorldToScreenPoint(line.to)), 0) - from;
        const Vec3 across = Normalize(Vec3(-along.y, along.x, 0)) * DEBUG_LINE_PIXELS;
        const Mat4 toScreen(Vec4(along, 0), Vec4(across, 0), Vec4(VEC_FORWARD, 0), Vec4(from, 1));

        const TextureRegion& white = Sprite::White().Region();
        const Quad quad = MakeQuad({0, -0.5f, 1, 1}, white, line.color);
        _list.DrawQuads(*white.texture, {&quad, 1}, toScreen);
    }
}

}  // namespace hx
