#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <array>

#include "engine/scene/engine.h"
#include "engine/text/font_face.h"

namespace hx {
namespace {

constexpr int PAGES_BEFORE_FORGETTING = 4;
constexpr int SHELF_HEIGHT_STEP = 8;
constexpr float OUTLINE_STEPS_PER_PIXEL = 2;
constexpr float MAX_OUTLINE = 0.5f;
constexpr std::array PIXEL_SIZES{12, 17, 24, 34, 48, 68, 96, 136, 192, 256};

/// Glyphs do not land on whole pixels, and small ones would blur if they had no texels to spare.
constexpr float SMALL_GLYPH_PIXELS = 40;
constexpr float SMALL_GLYPH_OVERSAMPLING = 1.25f;

/// Clear texels around each glyph, which its edge fades into.
constexpr int MARGIN = 1;
/// The margin, and as much again that filtering may reach.
constexpr int PADDING = 2 * MARGIN;

/// The glyph in white, padded, at the top left of an otherwise clear cell.
Image32 DrawCell(const GlyphBitmap& bitmap, Int2 cellSize) {
    Image32 cell(cellSize, COLOR_CLEAR);
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x)
            std::fill_n(cell.Pixel(PADDING + x, PADDING + y), Image32::CHANNELS, *coverage++);
    }
    return cell;
}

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

    GlyphBitmap bitmap;
    try {
        bitmap = face.Rasterize(glyph, pixelSize, static_cast<float>(steps) / OUTLINE_STEPS_PER_PIXEL);
    } catch (const std::exception& error) {
        // A face whose letters cannot be drawn is damaged, and would fail in every frame that shows them: the game
        // says so once and stops, and the letter stays blank meanwhile.
        if (Engine::Current().ExitCode() == 0) {
            Engine::Current().Stop(Format("The game's content is damaged: the font {0} cannot draw its letters ({1})",
                                          face.Location(), error.what()));
        }
    }
    const AtlasGlyph stored = Store(std::move(bitmap), pixelSize);
    _glyphs.emplace(key, stored);
    return stored;
}

AtlasGlyph GlyphAtlas::Store(GlyphBitmap bitmap, int pixelSize) {
    if (bitmap.coverage.empty()) return {};
    const Int2 size = bitmap.size + 2 * MARGIN;
    const Vec2 bottomLeft(bitmap.topLeft.x - MARGIN, bitmap.topLeft.y + MARGIN - size.y);
    const auto em = static_cast<float>(pixelSize);
    const Rect bounds = Rect::FromCorners(bottomLeft / em, (bottomLeft + Vec2(size)) / em);

    const Int2 cellSize = Texture::Aligned(bitmap.size + 2 * PADDING);
    const Int2 corner = Allocate(cellSize);
    _page->Write({corner, cellSize, [bitmap = std::move(bitmap), cellSize] { return DrawCell(bitmap, cellSize); }});
    return {_page->Region(corner + PADDING - MARGIN, size), bounds};
}

void GlyphAtlas::BeginPage() {
    if (_pagesBegun++ % PAGES_BEFORE_FORGETTING == 0) _glyphs.clear();
    _page = std::make_shared<Texture>();
    _shelves.clear();
    _usedHeight = 0;
}

Int2 GlyphAtlas::Allocate(Int2 size) {
    const int height = (size.y + SHELF_HEIGHT_STEP - 1) / SHELF_HEIGHT_STEP * SHELF_HEIGHT_STEP;
    const auto open = _shelves.find(height);
    if (open == _shelves.end() || open->second.x + size.x > Texture::PAGE_SIZE) {
        if (!_page || _usedHeight + height > Texture::PAGE_SIZE) BeginPage();
        _shelves[height] = Int2(0, _usedHeight);
        _usedHeight += height;
    }
    Int2& next = _shelves[height];
    const Int2 corner = next;
    next.x += size.x;
    return corner;
}

}  // namespace hx
