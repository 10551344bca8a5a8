#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <array>

#include "engine/text/font_face.h"

namespace hx {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int SHELF_HEIGHT_STEP = 8;
constexpr float OUTLINE_STEPS_PER_PIXEL = 2;
constexpr float MAX_OUTLINE = 0.5f;
constexpr std::array PIXEL_SIZES{12, 17, 24, 34, 48, 68, 96, 136, 192, 256};

/// Glyphs do not land on whole pixels, and small ones would blur if they had no texels to spare.
constexpr float SMALL_GLYPH_PIXELS = 40;
constexpr float SMALL_GLYPH_OVERSAMPLING = 1.25f;

/// Clear texels around each glyph, which its edge fades into.
constexpr int MARGIN = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() { return Engine::Service<GlyphAtlas>(); }

int GlyphAtlas::PixelSizeFor(float shownPixels) {
    const float wanted = shownPixels * (shownPixels < SMALL_GLYPH_PIXELS ? SMALL_GLYPH_OVERSAMPLING : 1);
    const auto* size = std::ranges::lower_bound(PIXEL_SIZES, CeilToInt(wanted));
    return size == PIXEL_SIZES.end() ? PIXEL_SIZES.back() : *size;
}

AtlasGlyph GlyphAtlas::Get(const FontFace& face, uint32_t glyph, int pixelSize, float outline) {
    const float outlinePixels = Clamp(outline, 0.f, MAX_OUTLINE) * static_cast<float>(pixelSize);
    const int steps = RoundToInt(outlinePixels * OUTLINE_STEPS_PER_PIXEL);
    const Key key{face.Serial(), glyph, pixelSize, steps};
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

    GlyphBitmap bitmap = face.Rasterize(glyph, pixelSize, static_cast<float>(steps) / OUTLINE_STEPS_PER_PIXEL);
    const AtlasGlyph stored = Store(std::move(bitmap), pixelSize);
    _glyphs.emplace(key, stored);
    return stored;
}

AtlasGlyph GlyphAtlas::Store(GlyphBitmap bitmap, int pixelSize) {
    if (bitmap.coverage.empty()) return {};
    const Int2 size = bitmap.size + 2 * MARGIN;
    const Int2 corner = Allocate(size);
    _page->Write(corner + MARGIN, bitmap.size, std::move(bitmap.coverage));

    const auto toUv = [](int x, int y) { return Vec2(x, y) / static_cast<float>(PAGE_SIZE); };
    const Vec2 bottomLeft(bitmap.topLeft.x - MARGIN, bitmap.topLeft.y + MARGIN - size.y);
    const auto em = static_cast<float>(pixelSize);
    return {{_page, toUv(corner.x, corner.y + size.y), toUv(corner.x + size.x, corner.y)},
            Rect::FromCorners(bottomLeft / em, (bottomLeft + Vec2(size)) / em)};
}

Int2 GlyphAtlas::Allocate(Int2 size) {
    const int height = (size.y + SHELF_HEIGHT_STEP - 1) / SHELF_HEIGHT_STEP * SHELF_HEIGHT_STEP;
    const auto open = _shelves.find(height);
    if (open == _shelves.end() || open->second.x + size.x > PAGE_SIZE) {
        if (!_page || _usedHeight + height > PAGE_SIZE) {
            *this = GlyphAtlas();
            _page = std::make_shared<Texture>(Int2(PAGE_SIZE), TextureFormat::Coverage);
        }
        _shelves[height] = Int2(0, _usedHeight);
        _usedHeight += height;
    }
    Int2& next = _shelves[height];
    const Int2 corner = next;
    next.x += size.x;
    return corner;
}

}  // namespace hx
