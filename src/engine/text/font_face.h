#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace hx {

/// The coverage of one glyph, a byte for each pixel, with the top row first.
struct GlyphBitmap {
    Int2 size{0, 0};
    Int2 topLeft{0, 0};  ///< From the pen, y up.
    std::vector<uint8_t> coverage;
};

/// One opened font file.
class FontFace final : public Asset {
public:
    static constexpr std::string_view KIND = "FontFace";
    static constexpr std::string_view EXTENSION = ".face";
    static std::shared_ptr<FontFace> Decode(const AssetSource& source) { return std::make_shared<FontFace>(source); }
    static std::string LocationOf(std::string_view name);

    /// The em, in pixels, at which the shaper sees every face; large, so that rounding does not show.
    static constexpr int SHAPING_SIZE = 512;

    /// Throws when the bytes are not a scalable font.
    explicit FontFace(AssetSource file);

    bool Has(char32_t code) const;

    /// Draws a glyph with an em of `pixelSize`, fattened on every side by `outline` pixels.
    GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, float outline) const;

    /// Unlike its address, never that of an earlier face.
    uint64_t Serial() const { return _serial; }
    FT_FaceRec_* Handle() const { return _face.get(); }
    /// The shaper's view of the face. It keeps the plans that the shaper works out for a script and language, each of
    /// which costs a hundred times more than shaping a short text with it.
    hb_font_t* ShapingFont() const { return _shapingFont.get(); }

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    /// Throws when the face cannot draw its letters, as one that was cut short.
    void RequireLetters() const;

    AssetSource _file;
    uint64_t _serial;
    std::unique_ptr<FT_LibraryRec_, Release> _library;
    std::unique_ptr<FT_FaceRec_, Release> _face;
    /// Last, as it holds the face.
    std::unique_ptr<hb_font_t, Release> _shapingFont;
};

}  // namespace hx
