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

/// The renderers in drawing order lie all over the heap: each is fetched this many drawings ahead, and the rest of
/// what it draws from, and its transform, half as many, once its first lines have come in.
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
                         .ownMoves = &renderer.GetTransform().OwnMoves(),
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

void RenderSystem::ForgetBounds(const Renderer& renderer) {
    Listing& listing = _listings[renderer._listing];
    listing.knowsBounds = false;
    listing.isPlaced = false;
}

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
            // For a renderer that draws from little more than its first lines, the rest is in the caches by then.
            const QueuedRenderer& ahead = queue[index + POINTED_AHEAD];
            const Transform* transform = _listings[ahead.listing].transform;
            if (ahead.renderer->FetchForDrawing() && transform) transform->FetchAhead();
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
    FollowViewTurn(worldToClip);
    _order.Begin(_listings.size());
    // Transforms lie all over the heap, and most listings read nothing else of theirs: the carrier, which the still
    // share, and the transform of one that is likely to have moved again. The carrier's own carrier is asked for
    // once the carrier has come in: a figure's world matrix hangs from a chain of them, and asking for each link only
    // as the one below it is read would wait on the memory once for every link.
    constexpr size_t FETCH_AHEAD = 8;
    constexpr size_t CHAIN_AHEAD = FETCH_AHEAD / 2;
    // In locals, as the placing of a listing could otherwise change the vector for all the compiler knows, and make it
    // read the vector's ends afresh for every listing.
    Listing* const listings = _listings.data();
    const size_t count = _listings.size();
    for (size_t index = 0; index < count; ++index) {
        if (index + FETCH_AHEAD < count) {
            const Listing& ahead = listings[index + FETCH_AHEAD];
            if (ahead.carrier) ahead.carrier->FetchAhead();
            if (ahead.wasPlaced) ahead.transform->FetchAhead();
        }
        if (index + CHAIN_AHEAD < count) {
            const Transform* carrier = listings[index + CHAIN_AHEAD].carrier;
            if (const Transform* above = carrier ? carrier->Carrier() : nullptr) above->FetchAhead();
        }
        Listing& listing = listings[index];
        if (listing.isEnabled && IsInView(listing, worldToClip)) {
            _order.Add({LayerAndOrder(*listing.renderer), static_cast<uint32_t>(index), listing.renderer});
        }
    }
    return _order.Sort();
}

void RenderSystem::FollowViewTurn(const Mat4& worldToClip) {
    const std::array<Vec4, 3> turn{worldToClip[0], worldToClip[1], worldToClip[2]};
    if (turn == _viewTurn) return;
    _viewTurn = turn;
    for (Listing& listing : _listings) listing.isPlaced = false;
}

inline bool RenderSystem::IsInView(Listing& listing, const Mat4& worldToClip) {
    // The carrier comes last: a listing that changed carriers counted a move of its own first, and the old one may be
    // gone.
    listing.wasPlaced = !listing.tellsBoundsChanges || !listing.isPlaced ||
                        listing.ownMoves->load(std::memory_order_relaxed) != listing.ownMovesSeen ||
                        (listing.carrier && listing.carrier->Moves() != listing.carrierMoves);
    if (listing.wasPlaced) Place(listing, worldToClip);
    if (!listing.bounds) return true;

    const Vec2 shift(worldToClip[3] * listing.centreW);
    const Vec2 centre = listing.centreXY + (listing.centreZ + shift);
    // Without glm's branches, which a walk over hundreds of bounds on both sides of the view mispredicts.
    const Vec2 nearest = Vec2(std::fabs(centre.x), std::fabs(centre.y)) - listing.halfSize;
    return nearest.x < 1 + CULLING_MARGIN && nearest.y < 1 + CULLING_MARGIN;
}

void RenderSystem::Place(Listing& listing, const Mat4& worldToClip) {
    if (!listing.knowsBounds) {
        listing.bounds = listing.renderer->LocalBounds();
        listing.knowsBounds = listing.tellsBoundsChanges;
    }
    const std::optional<Rect>& bounds = listing.bounds;
    // The count is read before the world matrix is asked for, which is what a move after it would mark.
    listing.ownMovesSeen = listing.ownMoves->load(std::memory_order_relaxed);
    listing.carrier = listing.transform->Carrier();
    if (listing.carrier) {
        listing.transform->LocalToWorld();
        listing.carrierMoves = listing.carrier->Moves();
    }
    if (bounds) {
        const Mat4& toWorld = listing.transform->LocalToWorld();
        const Vec4 centre = toWorld * Vec4(bounds->Center(), 0, 1);
        listing.centreXY = Vec2(worldToClip[0] * centre.x + worldToClip[1] * centre.y);
        listing.centreZ = Vec2(worldToClip[2] * centre.z);
        listing.centreW = centre.w;
        const Vec2 across(worldToClip * toWorld[0] * bounds->width);
        const Vec2 upwards(worldToClip * toWorld[1] * bounds->height);
        listing.halfSize = (glm::abs(across) + glm::abs(upwards)) / 2.0f;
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
