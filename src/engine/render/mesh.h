#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hx {

class Sprite;

/// A corner of a triangle. Its colour is not premultiplied.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<uint32_t, 6> QUAD_INDICES{0, 1, 2, 2, 3, 0};

/// The quad that shows `region` over `rect` of the plane z = 0.
Quad MakeQuad(const Rect& rect, const TextureRegion& region, const Color& color);

/// Where a part of a picture lies, and which of its texture's uvs it shows.
struct PicturePart {
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
};

/// The part of the picture of `whole` that fills `rect`, given in fractions from its bottom left; none when it
/// covers nothing.
std::optional<PicturePart> PartOfPicture(const TextureRegion& whole, const Rect& rect, const Rect& part);

/// Textured triangles in drawing order. Both faces of a triangle show, so mirroring needs no care.
class Mesh {
public:
    /// A run of triangles that sample one texture. It ends where the next begins.
    struct Section {
        std::shared_ptr<const Texture> texture;
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
    };

    /// Keeps the memory, so that a mesh can be rebuilt every frame.
    void Clear();
    bool IsEmpty() const { return _indices.empty(); }

    /// `indices` count from the first of `vertices`, three to a triangle.
    void AddTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    void AddQuad(const Texture& texture, const Quad& quad);

    void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color);
    /// Shows only `part` of the sprite, given in fractions from its bottom left, where it would lie within `rect`.
    void AddSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part, const Color& color);
    /// Stretches the sprite inside its border. A border pixel measures `unitsPerPixel`, less when `rect` is too small.
    void AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, const Color& color);
    /// Repeats the sprite every `tileSize`, shifted by `scroll` tiles, and cuts it off at the edges of `rect`.
    void AddTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 scroll, const Color& color);
    /// Shows the sector that opens from the centre of `rect`, anticlockwise from +x; a negative sweep runs clockwise.
    void AddSector(const Sprite& sprite, const Rect& rect, float startDegrees, float sweepDegrees, const Color& color);

    std::span<Vertex> Vertices() { return _vertices; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    /// Each counts from the first vertex of its section.
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Section> Sections() const { return _sections; }

private:
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Section> _sections;
};

}  // namespace hx
