/*
 * Turns meshes, loose quads and kept pictures into one shared array of device vertices and one of
 * indices, cut into batches that each name a range of indices. A drawing first gets a batch
 * prepared, which yields the page its vertices must name; then its indices are added and last its
 * vertices, since indices are offset by the number of vertices already there. Drawings share a
 * batch while it stays open and their texture fits it. Changes of clip or mask close it, so that
 * the next drawing starts a batch under the new state. Pens write into the same arrays and depend
 * on the same order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/core/error.h"
#include "engine/platform/virtual_screen.h"

namespace hx {
namespace {

constexpr size_t QUAD_VERTICES = 4;
/// Just inside what a fixed-point field can hold.
constexpr float LARGEST_FIXED = 7.99f;

// Scales by 4096 and cuts the fraction off, so 0.5 becomes 2048. The bound keeps the product
// within 16 bits: 7.99 gives 32727, while 8 would give 32768, one more than fits. Not-a-number
// ends up as -7.99.
int16_t ToFixed(float value) {
    // In this order the comparisons also turn a value that is not a number into a valid one.
    const float bounded = std::min(LARGEST_FIXED, std::max(-LARGEST_FIXED, value));
    return static_cast<int16_t>(bounded * DeviceVertex::ONE);
}

/// Fixed-point fields put together in a register, to be stored at once: stored one by one, they would stall the reading
/// of the whole vertex that follows.
template <size_t N>
std::array<int16_t, N> Pack(const std::array<int16_t, N>& fields) {
    // Field i goes to bits 16 * i, which is where element i lies in memory only on a little-endian
    // machine.
    static_assert(std::endian::native == std::endian::little);
    using Bits = std::conditional_t<N == 4, uint64_t, uint32_t>;
    static_assert(sizeof(Bits) == N * sizeof(int16_t));
    Bits bits = 0;
    // The cast to `uint16_t` comes first so that a negative field is not sign-extended over the
    // fields above it: {-1, 1} packs to 0x1FFFF.
    for (size_t i = 0; i < N; ++i) bits |= static_cast<Bits>(static_cast<uint16_t>(fields[i])) << (16 * i);
    return std::bit_cast<std::array<int16_t, N>>(bits);
}

/// Writes the indices of `quads` quads in a row from the vertex `first` on, those of two quads at a time in three sums
/// of four lanes.
void AddQuadIndices(uint32_t first, uint32_t quads, uint32_t* indices) {
    using Lanes = uint32_t __attribute__((ext_vector_type(4)));
    constexpr auto inSecond = [](uint32_t index) { return static_cast<uint32_t>(QUAD_VERTICES) + index; };
    constexpr std::array<Lanes, 3> TWO_QUADS{
        Lanes{QUAD_INDICES[0], QUAD_INDICES[1], QUAD_INDICES[2], QUAD_INDICES[3]},
        Lanes{QUAD_INDICES[4], QUAD_INDICES[5], inSecond(QUAD_INDICES[0]), inSecond(QUAD_INDICES[1])},
        Lanes{inSecond(QUAD_INDICES[2]), inSecond(QUAD_INDICES[3]), inSecond(QUAD_INDICES[4]),
              inSecond(QUAD_INDICES[5])},
    };
    Lanes start = first;
    // Each pair of quads takes 12 indices and 8 vertices. With `first` 100 and 5 quads, two rounds
    // write 24 indices and leave `start` at 116, from which the odd quad adds the last 6.
    for (uint32_t pair = 0; pair < quads / 2; ++pair) {
        for (const Lanes& offsets : TWO_QUADS) {
            const Lanes sums = start + offsets;
            std::memcpy(indices, &sums, sizeof(sums));
            indices += 4;
        }
        start += static_cast<uint32_t>(2 * QUAD_VERTICES);
    }
    if (quads % 2 != 0) {
        // All lanes of `start` are equal, so any one of them is the first vertex of the quad left
        // over.
        for (const uint32_t index : QUAD_INDICES) *indices++ = start.x + index;
    }
}

// A vertex's fields side by side in one register, each pair stored at once: its `clipPosition` and `uv`, and its
// `multiply` and `addAndPage`.
using PlacedFields = float __attribute__((ext_vector_type(4)));
using SharedFields = uint64_t __attribute__((ext_vector_type(2)));
// One 16-byte store covers both fields of a pair, so they must lie next to each other without
// padding.
static_assert(offsetof(DeviceVertex, uv) == offsetof(DeviceVertex, clipPosition) + sizeof(DeviceVertex::clipPosition));
static_assert(offsetof(DeviceVertex, addAndPage) == offsetof(DeviceVertex, multiply) + sizeof(DeviceVertex::multiply));

PlacedFields ReadPlaced(const Vec4& cornerAndUv) {
    return {cornerAndUv.x, cornerAndUv.y, cornerAndUv.z, cornerAndUv.w};
}

void WritePlaced(PlacedFields fields, DeviceVertex& vertex) {
    std::memcpy(reinterpret_cast<std::byte*>(&vertex) + offsetof(DeviceVertex, clipPosition), &fields, sizeof(fields));
}

SharedFields ReadShared(const std::array<int16_t, 4>& multiply, const std::array<int16_t, 4>& addAndPage) {
    return {std::bit_cast<uint64_t>(multiply), std::bit_cast<uint64_t>(addAndPage)};
}

void WriteShared(SharedFields fields, DeviceVertex& vertex) {
    std::memcpy(reinterpret_cast<std::byte*>(&vertex) + offsetof(DeviceVertex, multiply), &fields, sizeof(fields));
}

// Tests the box around the projected corners against the clip range of -1 to 1. A turned quad near
// a corner of the screen may pass though none of it shows, and one that only touches the edge is
// left out.
bool IsOnScreen(const Quad& quad, const VertexEncoder& encoder) {
    Vec2 min = encoder.Project(quad[0].position);
    Vec2 max = min;
    for (const Vertex& vertex : std::span(quad).subspan(1)) {
        const Vec2 corner = encoder.Project(vertex.position);
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return min.x < 1 && min.y < 1 && max.x > -1 && max.y > -1;
}

// Without a second circle the first is given twice, so both parameters hold a circle either way.
std::array<Vec4, 2> NightParameters(const Look& look) {
    const Vec4 first = look.Value(ShaderProperty::Circle1);
    const bool hasSecond = look.Value(ShaderProperty::TwoCircles).x != 0;
    return {first, hasSecond ? look.Value(ShaderProperty::Circle2) : first};
}

std::array<Vec4, 2> CutoutParameters(const Look& look) {
    const Vec4 hole = look.Value(ShaderProperty::CutoutRect);
    const float smallerSide = std::min(hole.z, hole.w);
    // Half of what the border exceeds the hole's smaller side by, and never negative: a hole of 40
    // by 30 with a border of 50 gives (50 - 30) / 2 = 10.
    const float frameDistance = std::max(look.Value(ShaderProperty::BorderPixel).x - smallerSide, 0.0f) / 2;
    // A hole whose smaller side is 1 or less counts as none.
    const bool hasHole = smallerSide > 1;
    return {hole, Vec4(frameDistance, hasHole ? 1 : 0, Vec2(VirtualScreen::Size()))};
}

}  // namespace

// Keeps a reference to `look`, which must outlive the encoder, but only the product of the
// matrices, so a later change of view does not reach it.
VertexEncoder::VertexEncoder(const Mat4& worldToClip, const Mat4& toWorld, const Look& look) : _look(look) {
    // Copied, as each store of an axis could otherwise change either matrix for all the compiler knows, and make it
    // read the view afresh for every axis.
    const Mat4 view = worldToClip;
    const Mat4 drawing = toWorld;
    // Only x and y of each column are kept, which is enough because the view is orthographic and
    // needs no division by w.
    for (int axis = 0; axis < 4; ++axis) _toClip[axis] = Vec2(view * drawing[axis]);
    // The tone depends on the look alone and is set once; the colour fields wait for the first
    // vertex.
    _last.tone = Pack<2>({ToFixed(look.grey), ToFixed(look.midtoneLift)});
}

void VertexEncoder::Encode(std::span<const Vertex> vertices, int page, AppendBuffer<DeviceVertex>& target) {
    // Must come before `_last` is copied below, or the vertices would name the page of an earlier
    // call.
    SetPage(page);
    // Copied, so that the compiler need not read them again after each store into the list.
    DeviceVertex shared = _last;
    const std::array<Vec2, 4> toClip = _toClip;
    DeviceVertex* encoded = target.Extend(vertices.size());
    for (const Vertex& vertex : vertices) {
        if (Differ(vertex.color, _color)) {
            SetColor(vertex.color);
            shared = _last;
        }
        const Vec3& at = vertex.position;
        *encoded++ = {toClip[0] * at.x + toClip[1] * at.y + toClip[2] * at.z + toClip[3], vertex.uv, shared.multiply,
                      shared.addAndPage, shared.tone};
    }
}

// Encodes a colour combined with the look into `_last`. Colour (1, 0.5, 0) at alpha 0.5 under a
// neutral look gives the factors 2048, 1024, 0 and 2048; an additive look makes the last one 0.
void VertexEncoder::SetColor(const Color& color) {
    _color = color;
    const float alpha = Clamp01(color.a * _look.alpha);
    const Vec3 multiply = Vec3(color.r, color.g, color.b) * _look.multiply * alpha;
    const Vec3 add = _look.add * alpha;
    // With premultiplied blending, colour without alpha is added light.
    const float opacity = _look.additive ? 0 : alpha;
    _last.multiply = Pack<4>({ToFixed(multiply.x), ToFixed(multiply.y), ToFixed(multiply.z), ToFixed(opacity)});
    // The fourth field is the page, which is carried over because a colour may change in the
    // middle of a mesh.
    _last.addAndPage = Pack<4>({ToFixed(add.x), ToFixed(add.y), ToFixed(add.z), _last.addAndPage[3]});
}

QuadPen::QuadPen(DrawList& list, const Mat4& toWorld, const Look& look)
    : _list(list), _look(look), _encoder(list._worldToClip, toWorld, look) {}

void QuadPen::Begin(const Texture& texture) {
    _texture = &texture;
    _page = _list.PrepareBatch(texture, _look);
}

// Another pen may have left a batch open for this very texture; then its page is taken from the
// list without searching the pages again.
void QuadPen::BeginKept(const Texture& texture) {
    if (!_list.IsPrepared(texture, _look)) return Begin(texture);
    _texture = &texture;
    _page = _list._preparedPage;
}

void QuadPen::Note(KeptPictures& kept) const {
    kept._key = KeyOfKept();
    kept._isKept = false;
    kept._pictures.clear();
    kept._runs.clear();
}

// `Note` clears the flag, so it has to be set afterwards.
void QuadPen::StartKeeping(KeptPictures& kept) const {
    Note(kept);
    kept._isKept = true;
}

void QuadPen::Keep(KeptPictures& kept, const Texture& texture, Vec2 uvBottomLeft, Vec2 uvTopRight,
                   const std::array<Vec2, 4>& corners, const Color& color) {
    // Textures A, A, B, A make three runs of 2, 1 and 1 pictures: the order is kept, as it decides
    // what covers what. A run holds a bare pointer, so the texture must outlive the kept pictures.
    if (kept._runs.empty() || kept._runs.back().texture != &texture) kept._runs.push_back({&texture});
    ++kept._runs.back().pictures;
    const DeviceVertex& shared = _encoder.SharedFields(color);
    kept._tone = shared.tone;
    KeptPictures::Picture& picture = kept._pictures.emplace_back();
    picture.multiply = shared.multiply;
    picture.addAndPage = shared.addAndPage;
    // Bottom left, top left, top right, bottom right; `corners` must follow the same order.
    const std::array<Vec2, 4> uvs{uvBottomLeft, Vec2(uvBottomLeft.x, uvTopRight.y), uvTopRight,
                                  Vec2(uvTopRight.x, uvBottomLeft.y)};
    for (size_t i = 0; i < corners.size(); ++i) {
        picture.cornersAndUvs[i] = Vec4(_encoder.PlaceUnshifted(corners[i]), uvs[i]);
    }
}

void QuadPen::AddKept(const KeptPictures& kept) {
    constexpr int PAGE_SHIFT = 48;
    // A uv plus -0 is the uv to the bit, as it is a number, so one sum over a corner and its uv shifts the corner
    // alone.
    const PlacedFields shift{_encoder.Shift().x, _encoder.Shift().y, -0.0f, -0.0f};
    const std::array<int16_t, 2> tone = kept._tone;
    // The pictures of all runs lie in one row, so this pointer moves on from run to run and is not
    // reset.
    const KeptPictures::Picture* picture = kept._pictures.data();
    for (const KeptPictures::Run& run : kept._runs) {
        if (run.texture != _texture) BeginKept(*run.texture);
        // Read before the vertices are extended, as it is the number of the run's first new
        // vertex.
        const auto firstVertex = static_cast<uint32_t>(_list._vertices.Size());
        AddQuadIndices(firstVertex, run.pictures, _list._indices.Extend(run.pictures * QUAD_INDICES.size()));
        _list._batches.back().indexCount += run.pictures * QUAD_INDICES.size();

        // The kept pictures name page 0, and so leave the page's bits clear.
        const SharedFields page{0, uint64_t{static_cast<uint16_t>(_page)} << PAGE_SHIFT};
        DeviceVertex* vertex = _list._vertices.Extend(run.pictures * QUAD_VERTICES);
        for (const KeptPictures::Picture* end = picture + run.pictures; picture != end; ++picture) {
            // Copied, so that the compiler need not read it again after each store into the list.
            const KeptPictures::Picture shown = *picture;
            // The page fills the top 16 bits of the second lane, which are the fourth element of
            // `addAndPage`.
            const SharedFields shared = ReadShared(shown.multiply, shown.addAndPage) | page;
            for (const Vec4& cornerAndUv : shown.cornersAndUvs) {
                WritePlaced(ReadPlaced(cornerAndUv) + shift, *vertex);
                WriteShared(shared, *vertex);
                vertex->tone = tone;
                ++vertex;
            }
        }
    }
}

// The prepared texture may stay as it is, since it is not consulted while no batch is open.
// `background` keeps its value.
void DrawList::Clear() {
    isSceneChange = false;
    _clips.clear();
    _masks.clear();
    _maskStep = MaskStep::None;
    _lastBatchIsOpen = false;
    _vertices.Clear();
    _indices.Clear();
    _batches.clear();
    _pages.clear();
    SetScreenView();
}

void DrawList::SetView(const Mat4& worldToClip) { _worldToClip = worldToClip; }

// Maps 0 to -1 and the screen's full size to 1: at a width of 800, pixel 400 lands at 800 / 400 -
// 1, hmm
void DrawList::SetScreenView() {
    _worldToClip = Mat4(1);
    const Vec2 screen(VirtualScreen::Size());
    _worldToClip[0].x = 2.0f / screen.x;
    _worldToClip[1].y = 2.0f / screen.y;
    _worldToClip[3] = Vec4(-1, -1, 0, 1);
}

void DrawList::Draw(const Mesh& mesh, const Mat4& toWorld, const Look& look) {
    VertexEncoder encoder(_worldToClip, toWorld, look);
    const std::span<const Mesh::Section> sections = mesh.Sections();
    for (size_t i = 0; i < sections.size(); ++i) {
        const Mesh::Section& section = sections[i];
        const bool isLast = i + 1 == sections.size();
        // A section ends where the next one starts, so sections must be in order of their first
        // vertex and index.
        const size_t vertexEnd = isLast ? mesh.Vertices().size() : sections[i + 1].firstVertex;
        const size_t indexEnd = isLast ? mesh.Indices().size() : sections[i + 1].firstIndex;

        const int page = PrepareBatch(*section.texture, look);
        // A section's indices count from its own first vertex: index 2 becomes 102 when the list
        // holds 100 vertices. This must precede `Encode`, which moves that base.
        AddIndices(mesh.Indices().first(indexEnd).subspan(section.firstIndex));
        encoder.Encode(mesh.Vertices().first(vertexEnd).subspan(section.firstVertex), page, _vertices);
    }
}

void DrawList::DrawQuads(const Texture& texture, std::span<const Quad> quads, const Mat4& toWorld, const Look& look) {
    VertexEncoder encoder(_worldToClip, toWorld, look);
    std::optional<int> page;
    for (const Quad& quad : quads) {
        if (!IsOnScreen(quad, encoder)) continue;
        // Put off until a quad is on the screen, so that a call whose quads all lie outside adds
        // no batch.
        if (!page) page = PrepareBatch(texture, look);
        AddIndices(QUAD_INDICES);
        encoder.Encode(quad, *page, _vertices);
    }
}

void DrawList::PushClip(const Rect& screenRect) {
    const Vec2 screen(VirtualScreen::Size());
    const Rect outer = _clips.empty() ? Rect{0, 0, screen.x, screen.y} : _clips.back();
    const Vec2 min = glm::max(outer.Min(), screenRect.Min());
    // Clips that do not overlap give an empty rectangle, not a negative size: 0 to 100 outside and
    // 150 to 200 inside make 100 - 150, raised to 0.
    const Vec2 size = glm::max(glm::min(outer.Max(), screenRect.Max()) - min, 0.0f);
    _clips.push_back({min.x, min.y, size.x, size.y});
    _lastBatchIsOpen = false;
}

void DrawList::PopClip() {
    if (_clips.empty()) throw Error("No clip to pop");
    _clips.pop_back();
    _lastBatchIsOpen = false;
}

void DrawList::PushMask(const Mesh& shape, const Mat4& toWorld) {
    // An index and not an iterator, as drawing the shape may move `_batches` in memory.
    const auto firstBatch = std::ssize(_batches);
    _lastBatchIsOpen = false;
    _maskStep = MaskStep::Push;
    Draw(shape, toWorld);
    _maskStep = MaskStep::None;
    // Copies the shape's batches for `PopMask`. The mask counts only from here on, so its own
    // batches carry the depth before it.
    _masks.emplace_back(_batches.begin() + firstBatch, _batches.end());
    _lastBatchIsOpen = false;
}

// Repeats the batches that pushed the mask, with their index ranges and clips, so the same
// triangles are drawn again without new vertices.
void DrawList::PopMask() {
    if (_masks.empty()) throw Error("No mask to pop");
    for (Batch& undoing : _masks.back()) {
        undoing.maskStep = MaskStep::Pop;
        // The mask is itself in force by now: one pushed at depth 0 is taken away at depth 1.
        ++undoing.maskDepth;
        _batches.push_back(std::move(undoing));
    }
    _masks.pop_back();
    // The last batch now points at an earlier range of indices, so nothing may be appended to it.
    _lastBatchIsOpen = false;
}

int DrawList::PrepareBatch(const Texture& texture, const Look& look) {
    // A veil's parameters belong to its batch, so each one gets a batch of its own, closed at
    // once.
    if (look.shading == Shading::Night || look.shading == Shading::Cutout) {
        Batch& veil = OpenBatch();
        veil.shading = look.shading;
        veil.parameters = look.shading == Shading::Night ? NightParameters(look) : CutoutParameters(look);
        _lastBatchIsOpen = false;
        return 0;
    }

    const std::optional<int> page = PageOf(texture);
    const Texture* ownTexture = page ? nullptr : &texture;
    // Textures on pages all compare as null here, so different ones share a batch; any other
    // texture shares only with itself.
    if (!_lastBatchIsOpen || _batches.back().texture.get() != ownTexture) {
        OpenBatch().texture = ownTexture ? ownTexture->shared_from_this() : nullptr;
        _lastBatchIsOpen = true;
    }
    // The bare pointer stays valid while the batch is open, as either the pages or the batch own a
    // share of the texture.
    _preparedTexture = &texture;
    _preparedPage = page.value_or(0);
    return _preparedPage;
}

// Pages are only appended until `Clear`, so an index already written into vertices stays right.
// Once the list is full, pages that joined earlier are still found, and others get batches of
// their own.
std::optional<int> DrawList::PageOf(const Texture& texture) {
    for (int page = 0; page < std::ssize(_pages); ++page) {
        if (_pages[page].get() == &texture) return page;
    }
    if (!texture.IsPage() || _pages.size() == MAX_PAGES) return std::nullopt;
    _pages.push_back(texture.shared_from_this());
    return static_cast<int>(_pages.size()) - 1;
}

// The reference holds only until another batch is added. The new batch starts at the current end
// of the indices, so they must be added while it is the last.
Batch& DrawList::OpenBatch() {
    Batch& batch = _batches.emplace_back();
    if (!_clips.empty()) batch.clip = _clips.back();
    batch.maskStep = _maskStep;
    batch.maskDepth = static_cast<int>(_masks.size());
    batch.firstIndex = static_cast<uint32_t>(_indices.Size());
    return batch;
}

void DrawList::AddIndices(std::span<const uint32_t> indices) {
    const auto firstVertex = static_cast<uint32_t>(_vertices.Size());
    uint32_t* added = _indices.Extend(indices.size());
    for (const uint32_t index : indices) *added++ = firstVertex + index;
    _batches.back().indexCount += static_cast<uint32_t>(indices.size());
}

}  // namespace hx
