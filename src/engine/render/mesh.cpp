/*
 * Builds textured triangles for plain, partial, sliced, tiled and sector-shaped sprites. Slicing
 * and tiling cut each axis into strips on its own and then cross rows with columns, one quad to a
 * cell. All shapes end in `AddTriangles`, which keeps the drawing order and starts a new section
 * when the texture changes.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"

namespace hx {
namespace {

/// Bounds the work when a tile is tiny; beyond it the tiles are stretched.
constexpr float MAX_TILES_ALONG_AXIS = 128;
/// A square's corners and side centres lie at multiples of this angle.
constexpr float OCTANT_DEGREES = 45;
constexpr float FULL_TURN_DEGREES = 360;

/// A stretch of one axis: where it lies, and which fractions of the sprite it shows.
struct Strip {
    float from;
    float to;
    float spriteFrom;
    float spriteTo;
};

void AddCell(Mesh& mesh, const TextureRegion& whole, const Strip& column, const Strip& row, const Color& color) {
    // Flat cells are common: a sprite without a border gives empty outer strips.
    if (column.from == column.to || row.from == row.to) return;
    const Vec2 uvMin = whole.At({column.spriteFrom, row.spriteFrom});
    const Vec2 uvMax = whole.At({column.spriteTo, row.spriteTo});
    mesh.AddQuad(
        *whole.texture,
        {Vertex{{column.from, row.from, 0}, uvMin, color}, Vertex{{column.from, row.to, 0}, {uvMin.x, uvMax.y}, color},
         Vertex{{column.to, row.to, 0}, uvMax, color}, Vertex{{column.to, row.from, 0}, {uvMax.x, uvMin.y}, color}});
}

std::array<Strip, 3> Slices(float from, float length, float spritePixels, Vec2 borderPixels, float unitsPerPixel) {
    Vec2 border = borderPixels * unitsPerPixel;
    const float both = border.x + border.y;
    // Borders that do not fit shrink in proportion: two of 20 on a length of 30 become 15 each,
    // and the middle strip vanishes. A negative length leaves no border at all.
    if (both > 0 && both > length) border *= std::max(length, 0.0f) / both;

    const float to = from + length;
    // Taken from the unshrunk border, so a border that had to shrink shows all of its pixels,
    // squeezed instead of cut.
    const float innerFrom = borderPixels.x / spritePixels;
    const float innerTo = 1 - borderPixels.y / spritePixels;
    return {Strip{from, from + border.x, 0, innerFrom}, Strip{from + border.x, to - border.y, innerFrom, innerTo},
            Strip{to - border.y, to, innerTo, 1}};
}

// Works in units of tiles, where tile n covers n to n + 1 and the visible window runs from `start`
// to `end`. With a scroll of 0.25 and room for two tiles the window is 0.75 to 2.75: the last
// quarter of a tile, a whole one, then the first three quarters of another.
std::vector<Strip> Tiles(float from, float length, float tileLength, float scroll) {
    std::vector<Strip> tiles;
    // The negated test also turns away NaN. Infinite values would make the tile count meaningless.
    if (!(length > 0) || !std::isfinite(length + tileLength + scroll)) return tiles;

    // Also covers a tile length of zero or less, which could not be divided by.
    tileLength = std::max(tileLength, length / MAX_TILES_ALONG_AXIS);
    // Lies from 0 up to but not including 1, so tile 0 is the first one in view.
    const float start = std::ceil(scroll) - scroll;
    const float end = start + length / tileLength;
    for (int tile = 0; tile < end; ++tile) {
        const float tileFrom = std::max<float>(tile, start);
        const float tileTo = std::min<float>(tile + 1, end);
        tiles.push_back({from + (tileFrom - start) * tileLength, from + (tileTo - start) * tileLength, tileFrom - tile,
                         tileTo - tile});
    }
    return tiles;
}

/// Where a ray from the centre of the unit square leaves it.
Vec2 RimPoint(float degrees) {
    const Vec2 direction(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD));
    // Dividing by the longer component pushes the direction out to the square's side: 0 degrees
    // gives (1, 0.5), 45 degrees the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Quad MakeQuad(const Rect& rect, const TextureRegion& region, const Color& color) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    // The corner order must stay that of `QUAD_INDICES`, which splits the quad along the diagonal
    // from bottom left to top right.
    return {Vertex{{min.x, min.y, 0}, region.bottomLeft, color},
            Vertex{{min.x, max.y, 0}, {region.bottomLeft.x, region.topRight.y}, color},
            Vertex{{max.x, max.y, 0}, region.topRight, color},
            Vertex{{max.x, min.y, 0}, {region.topRight.x, region.bottomLeft.y}, color}};
}

void Mesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _sections.clear();
}

void Mesh::AddTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    const auto vertexCount = static_cast<uint32_t>(_vertices.size());
    // Compares with the last section alone. Textures A, B, A make three sections, as merging the
    // two of A would change the drawing order.
    if (_sections.empty() || _sections.back().texture.get() != &texture) {
        // The section shares ownership of the texture, so the texture must itself be held by a
        // shared pointer.
        _sections.push_back({texture.shared_from_this(), vertexCount, static_cast<uint32_t>(_indices.size())});
    }
    // Moves the indices behind the vertices that the section already has: if it began at vertex
    // 100 and the mesh holds 104, a quad's indices start at 4. A new section gives 0.
    const uint32_t firstVertex = vertexCount - _sections.back().firstVertex;
    // One at a time: a quad's four are too few for a range insert to pay.
    for (const Vertex& vertex : vertices) _vertices.push_back(vertex);
    for (const uint32_t index : indices) _indices.push_back(firstVertex + index);
}

void Mesh::AddQuad(const Texture& texture, const Quad& quad) { AddTriangles(texture, quad, QUAD_INDICES); }

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, const Color& color) {
    const TextureRegion& region = sprite.Region();
    AddQuad(*region.texture, MakeQuad(rect, region, color));
}

std::optional<PicturePart> PartOfPicture(const TextureRegion& whole, const Rect& rect, const Rect& part) {
    const Vec2 from = rect.Min() + rect.Size() * part.Min();
    const Vec2 to = rect.Min() + rect.Size() * part.Max();
    // Exact comparison: a part with no width or height is dropped, while one with swapped edges is
    // kept and shows mirrored.
    if (from.x == to.x || from.y == to.y) return std::nullopt;
    return PicturePart{{from, Vec2(from.x, to.y), to, Vec2(to.x, from.y)}, whole.At(part.Min()), whole.At(part.Max())};
}

void Mesh::AddSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part, const Color& color) {
    const TextureRegion& region = sprite.Region();
    const std::optional<PicturePart> shown = PartOfPicture(region, rect, part);
    if (!shown) return;
    const auto [corners, uvMin, uvMax] = *shown;
    AddQuad(*region.texture,
            {Vertex{Vec3(corners[0], 0), uvMin, color}, Vertex{Vec3(corners[1], 0), {uvMin.x, uvMax.y}, color},
             Vertex{Vec3(corners[2], 0), uvMax, color}, Vertex{Vec3(corners[3], 0), {uvMax.x, uvMin.y}, color}});
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, const Color& color) {
    const SpriteBorder& border = sprite.Border();
    // The border at the low end of the axis goes first: left before right, and bottom before top
    // below.
    const auto columns = Slices(rect.x, rect.width, sprite.Size().x, {border.left, border.right}, unitsPerPixel);
    const auto rows = Slices(rect.y, rect.height, sprite.Size().y, {border.bottom, border.top}, unitsPerPixel);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) AddCell(*this, sprite.Region(), column, row, color);
    }
}

void Mesh::AddTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 scroll, const Color& color) {
    // Computed once, as all rows share the same columns. A scrolled axis can have 129 strips,
    // because both end tiles may be cut.
    const std::vector<Strip> columns = Tiles(rect.x, rect.width, tileSize.x, scroll.x);
    for (const Strip& row : Tiles(rect.y, rect.height, tileSize.y, scroll.y)) {
        for (const Strip& column : columns) AddCell(*this, sprite.Region(), column, row, color);
    }
}

void Mesh::AddSector(const Sprite& sprite, const Rect& rect, float startDegrees, float sweepDegrees,
                     const Color& color) {
    const TextureRegion& region = sprite.Region();
    const auto corner = [&](Vec2 fraction) {
        return Vertex{Vec3(rect.Min() + rect.Size() * fraction, 0), region.At(fraction), color};
    };

    // A clockwise sweep is turned into the same sector run anticlockwise: 90 degrees with a sweep
    // of -60 becomes 30 to 90.
    float from = std::fmod(std::min(startDegrees, startDegrees + sweepDegrees), FULL_TURN_DEGREES);
    const float end = from + std::min(std::abs(sweepDegrees), FULL_TURN_DEGREES);
    // Stops at every multiple of 45 degrees, so that no triangle's outer edge cuts across a corner
    // of the square. From 30 to 90 this makes two triangles, 30 to 45 and 45 to 90.
    for (float octant = std::floor(from / OCTANT_DEGREES); from < end; ++octant) {
        const float to = std::min((octant + 1) * OCTANT_DEGREES, end);
        const std::array triangle{corner(Vec2(0.5f)), corner(RimPoint(from)), corner(RimPoint(to))};
        // The first three quad indices are 0, 1, 2, just what one triangle needs.
        AddTriangles(*region.texture, triangle, std::span(QUAD_INDICES).first(triangle.size()));
        from = to;
    }
}

}  // namespace hx
