#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/append_buffer.h"
#include "engine/render/look.h"
#include "engine/render/mesh.h"

namespace hx {

/// A vertex as the graphics device takes it; see content/shaders/sprite.frag.
struct DeviceVertex {
    /// The 16-bit fields are fixed-point numbers in which this is 1.
    static constexpr float ONE = 4096;

    Vec2 clipPosition;
    Vec2 uv;
    /// Premultiplied factors of the texel's four channels.
    std::array<int16_t, 4> multiply;
    /// The colour added where the texel covers, and the index of a page of the draw list.
    std::array<int16_t, 4> addAndPage;
    /// Grey and midtone lift.
    std::array<int16_t, 2> tone;
};

/// What a batch does with the shaped masks.
enum class MaskStep {
    /// Draws colour inside all of them.
    None,
    /// Adds its triangles as a further mask.
    Push,
    /// Draws the innermost mask's triangles again to take it away.
    Pop,
};

/// The triangles of one draw call.
struct Batch {
    /// `Sprite`, `Night` or `Cutout`; the other shadings only shape geometry.
    Shading shading = Shading::Sprite;
    /// Null when the vertices name pages of the draw list instead.
    std::shared_ptr<const Texture> texture;
    /// The uniforms of a veil.
    std::array<Vec4, 2> parameters{};
    /// In screen pixels.
    std::optional<Rect> clip;
    MaskStep maskStep = MaskStep::None;
    /// How many masks are in force before this batch.
    int maskDepth = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList;

/// Pictures encoded for one look and one turn of the view, kept to be added again at any shift of the view: the
/// figures of a crowd show the same pictures in step, turned and lit alike, and differ mostly in where they stand.
/// Adding them costs an addition for each corner, where encoding costs a projection and a colour.
class KeptPictures {
public:
    /// The bits of what encoding reads but the shift: the view's turn, scale and depth, and the look's colour and tone.
    using Key = std::array<uint32_t, 16>;

    /// A pen can add them when its `KeyOfKept` is this.
    const Key& EncodedFor() const { return _key; }
    /// Whether they are held, or only their key is noted.
    bool IsKept() const { return _isKept; }

private:
    friend class QuadPen;

    /// A picture's corners, each placed as if the view had no shift and followed by its uv, as the first fields of a
    /// vertex lie; and what its vertices share, on page 0.
    struct Picture {
        std::array<Vec4, 4> cornersAndUvs;
        std::array<int16_t, 4> multiply{};
        std::array<int16_t, 4> addAndPage{};
    };
    /// The pictures in a row that lie in one texture.
    struct Run {
        const Texture* texture = nullptr;
        uint32_t pictures = 0;
    };

    Key _key{};
    bool _isKept = false;
    std::array<int16_t, 2> _tone{};
    std::vector<Picture> _pictures;
    std::vector<Run> _runs;
};

/// Turns the vertices of one drawing into device vertices.
class VertexEncoder {
public:
    VertexEncoder(const Mat4& worldToClip, const Mat4& toWorld, const Look& look);

    Vec2 Project(const Vec3& position) const {
        return _toClip[0] * position.x + _toClip[1] * position.y + _toClip[2] * position.z + _toClip[3];
    }

    void Encode(std::span<const Vertex> vertices, int page, AppendBuffer<DeviceVertex>& target);
    /// As `Encode` would a quad of `MakeQuad(rect, region, color)` whose corners were then put at `corners`, for a
    /// region that spans these uvs.
    [[gnu::always_inline]] void EncodePicture(Vec2 uvBottomLeft, Vec2 uvTopRight, const std::array<Vec2, 4>& corners,
                                              const Color& color, int page, AppendBuffer<DeviceVertex>& target);
    /// Where the origin of the drawing's plane lands.
    Vec2 Shift() const { return _toClip[3]; }
    /// Where `EncodePicture` puts a corner, to the bit, once the shift is added; -0, which leaves every sum as it is,
    /// stands for a shift to be added later.
    [[gnu::always_inline]] static Vec2 Place(const std::array<Vec2, 4>& toClip, Vec2 corner, Vec2 shift) {
        const Vec2 flat = toClip[2] * 0.0f;  // what the plane's depth of 0 adds, as in `Project`
        return toClip[0] * corner.x + toClip[1] * corner.y + flat + shift;
    }
    Vec2 PlaceUnshifted(Vec2 corner) const { return Place(_toClip, corner, Vec2(-0.0f)); }
    /// What the vertices of a picture in this colour share, on page 0.
    const DeviceVertex& SharedFields(const Color& color) {
        if (Differ(color, _color)) SetColor(color);
        SetPage(0);
        return _last;
    }
    /// The bits of what encoding reads but the shift.
    KeptPictures::Key KeyOfKept() const {
        const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
        const Look& look = _look;
        return {bits(_toClip[0].x),    bits(_toClip[0].y), bits(_toClip[1].x),     bits(_toClip[1].y),
                bits(_toClip[2].x),    bits(_toClip[2].y), bits(look.multiply.x),  bits(look.multiply.y),
                bits(look.multiply.z), bits(look.add.x),   bits(look.add.y),       bits(look.add.z),
                bits(look.alpha),      bits(look.grey),    bits(look.midtoneLift), look.additive};
    }

private:
    /// `first != second`, in one comparison of the four channels instead of a branch on each: a mesh's colour mostly
    /// stays, and its vertices each ask.
    [[gnu::always_inline]] static bool Differ(const Color& first, const Color& second) {
        using Channels = float __attribute__((ext_vector_type(4)));
        static_assert(sizeof(Channels) == sizeof(Color));
        Channels one;
        Channels other;
        std::memcpy(&one, &first, sizeof one);
        std::memcpy(&other, &second, sizeof other);
        return __builtin_reduce_or(one != other) != 0;
    }
    void SetColor(const Color& color);
    /// Written only when it changes: a narrow store just before the copy of the whole vertex would stall that copy.
    void SetPage(int page) {
        const auto narrow = static_cast<int16_t>(page);
        if (_last.addAndPage[3] != narrow) _last.addAndPage[3] = narrow;
    }

    const Look& _look;
    std::array<Vec2, 4> _toClip;
    /// Neighbouring vertices mostly share their colour, so its encoding is kept. None is kept at first: a colour that
    /// is not a number equals none, so the first vertex sets it.
    Color _color{std::numeric_limits<float>::quiet_NaN()};
    DeviceVertex _last{};
};

/// Adds quads to a draw list as they are made, in one view and look: the same as drawing a mesh of them, without
/// the mesh. For figures that are made anew for every frame. Nothing else may be added to the list while it lives.
class QuadPen {
public:
    QuadPen(DrawList& list, const Mat4& toWorld, const Look& look);

    /// Adds the quad of `MakeQuad(rect, region, color)` with its corners put at `corners`, without making it.
    [[gnu::always_inline]] void AddPicture(const TextureRegion& region, const std::array<Vec2, 4>& corners,
                                           const Color& color) {
        AddPicture(*region.texture, region.bottomLeft, region.topRight, corners, color);
    }
    /// The same for the region of the texture between two uvs.
    [[gnu::always_inline]] void AddPicture(const Texture& texture, Vec2 uvBottomLeft, Vec2 uvTopRight,
                                           const std::array<Vec2, 4>& corners, const Color& color);

    KeptPictures::Key KeyOfKept() const { return _encoder.KeyOfKept(); }
    /// Empties `kept` and notes this pen's key in it, for pictures to be kept later.
    void Note(KeptPictures& kept) const;
    /// Empties `kept` and keeps it for this pen's look and turn of the view, for the pictures that `Keep` gives it.
    void StartKeeping(KeptPictures& kept) const;
    /// Encodes the picture into `kept` instead of the list, as `AddPicture` would.
    void Keep(KeptPictures& kept, const Texture& texture, Vec2 uvBottomLeft, Vec2 uvTopRight,
              const std::array<Vec2, 4>& corners, const Color& color);
    /// Adds what `AddPicture` would have added for each of the pictures kept, which must be for this pen's key.
    void AddKept(const KeptPictures& kept);

private:
    /// Begins a batch for the texture where a mesh would begin a section, and notes its page.
    void Begin(const Texture& texture);
    /// The same for kept pictures. Figures in one pose mostly follow one another in the list, so the batch of the one
    /// before often takes them as it is.
    void BeginKept(const Texture& texture);

    DrawList& _list;
    const Look& _look;
    VertexEncoder _encoder;
    /// Where a mesh would begin a section.
    const Texture* _texture = nullptr;
    int _page = 0;
};

/// One frame's drawing, back to front, gathered into as few batches as its textures and clips allow. It is plain data:
/// building it needs no graphics device.
class DrawList {
public:
    /// A frame's pages beyond this many count as textures of their own; content/shaders/shape.vert has the number too.
    static constexpr int MAX_PAGES = 64;

    /// Empties the list, keeping its memory, and sets the screen view.
    void Clear();

    /// From now on world positions go through this orthographic view-projection matrix.
    void SetView(const Mat4& worldToClip);
    /// From now on world positions are screen pixels, y up.
    void SetScreenView();

    void Draw(const Mesh& mesh, const Mat4& toWorld, const Look& look = {});
    /// For geometry that changes every frame and is not worth a mesh. Quads off the screen are left out.
    void DrawQuads(const Texture& texture, std::span<const Quad> quads, const Mat4& toWorld, const Look& look = {});

    /// Confines drawing to a rectangle of screen pixels, within the clips already pushed. Each change costs a batch.
    void PushClip(const Rect& screenRect);
    void PopClip();

    /// Confines drawing to where `shape` is at least half opaque. Dearer than a clip, and its edge is not smoothed.
    void PushMask(const Mesh& shape, const Mat4& toWorld);
    void PopMask();

    std::span<const DeviceVertex> Vertices() const { return _vertices.Values(); }
    std::span<const uint32_t> Indices() const { return _indices.Values(); }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const std::shared_ptr<const Texture>> Pages() const { return _pages; }
    int DrawCalls() const { return static_cast<int>(_batches.size()); }

    Color background{0, 0, 0, 1};
    /// The frame loads a scene, which the player does not watch happen: a device may take its time.
    bool isSceneChange = false;

private:
    friend class QuadPen;

    /// Makes the last batch one that can take this drawing, and returns the page for its vertices.
    int PrepareBatch(const Texture& texture, const Look& look);
    /// Whether `PrepareBatch` would only return the page of the last call: its texture is the same, and its batch is
    /// still open.
    bool IsPrepared(const Texture& texture, const Look& look) const {
        const bool isVeil = look.shading == Shading::Night || look.shading == Shading::Cutout;
        return _lastBatchIsOpen && &texture == _preparedTexture && !isVeil;
    }
    /// The texture's place among the frame's pages, which it joins if need be; none when it cannot.
    std::optional<int> PageOf(const Texture& texture);
    /// Starts a batch under the clips and masks in force.
    Batch& OpenBatch();
    /// `indices` count from the next vertex to be added.
    void AddIndices(std::span<const uint32_t> indices);

    Mat4 _worldToClip{1};
    std::vector<Rect> _clips;
    /// For each mask in force, the batches that pushed it.
    std::vector<std::vector<Batch>> _masks;
    MaskStep _maskStep = MaskStep::None;
    /// Only a plain look's `PrepareBatch` leaves the last batch open: while it is, it takes the texture of that call,
    /// on that page.
    bool _lastBatchIsOpen = false;
    const Texture* _preparedTexture = nullptr;
    int _preparedPage = 0;
    AppendBuffer<DeviceVertex> _vertices;
    AppendBuffer<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<std::shared_ptr<const Texture>> _pages;
};

// Inline, and always so, as each of hundreds of figures adds several pictures to the list in every frame.

inline void VertexEncoder::EncodePicture(Vec2 uvBottomLeft, Vec2 uvTopRight, const std::array<Vec2, 4>& corners,
                                         const Color& color, int page, AppendBuffer<DeviceVertex>& target) {
    if (Differ(color, _color)) SetColor(color);
    SetPage(page);
    // Copied, so that the compiler need not read them again after each store into the list.
    const DeviceVertex shared = _last;
    const std::array<Vec2, 4> toClip = _toClip;

    const std::array<Vec2, 4> uvs{uvBottomLeft, Vec2(uvBottomLeft.x, uvTopRight.y), uvTopRight,
                                  Vec2(uvTopRight.x, uvBottomLeft.y)};
    DeviceVertex* encoded = target.Extend(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        encoded[i] = {Place(toClip, corners[i], toClip[3]), uvs[i], shared.multiply, shared.addAndPage, shared.tone};
    }
}

inline void QuadPen::AddPicture(const Texture& texture, Vec2 uvBottomLeft, Vec2 uvTopRight,
                                const std::array<Vec2, 4>& corners, const Color& color) {
    if (&texture != _texture) Begin(texture);
    const auto firstVertex = static_cast<uint32_t>(_list._vertices.Size());
    uint32_t* indices = _list._indices.Extend(QUAD_INDICES.size());
    for (size_t i = 0; i < QUAD_INDICES.size(); ++i) indices[i] = firstVertex + QUAD_INDICES[i];
    _list._batches.back().indexCount += QUAD_INDICES.size();
    _encoder.EncodePicture(uvBottomLeft, uvTopRight, corners, color, _page, _list._vertices);
}

}  // namespace hx
