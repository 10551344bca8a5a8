#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace hx {

class FontFace;
struct GlyphBitmap;

/// A drawn glyph. One that covers nothing has no texture.
struct AtlasGlyph {
    TextureRegion region;
    /// Around the pen, in ems.
    Rect bounds;
};

/// Draws glyphs as they are needed and keeps them on texture pages. When a few pages are full they are forgotten; an
/// old one lives on for as long as a mesh uses it.
class GlyphAtlas final : public EngineService {
public:
    /// The running engine's.
    static GlyphAtlas& Instance();

    /// The size at which to draw glyphs whose em will measure `shownPixels` in the window. There are few such sizes,
    /// so that labels share their glyphs.
    static int PixelSizeFor(float shownPixels);

    /// `outline` is in ems.
    AtlasGlyph Get(const FontFace& face, uint32_t glyph, int pixelSize, float outline);

private:
    /// Face, glyph, pixel size, and outline in steps.
    using Key = std::tuple<uint64_t, uint32_t, int, int>;

    AtlasGlyph Store(GlyphBitmap bitmap, int pixelSize);
    Int2 Allocate(Int2 size);
    void BeginPage();

    std::shared_ptr<Texture> _page;
    std::map<Key, AtlasGlyph> _glyphs;
    /// The next free place on the open shelf of each height.
    std::map<int, Int2> _shelves;
    int _usedHeight = 0;
    int _pagesBegun = 0;
};

}  // namespace hx
