/*
 * Opens a font file held in memory with FreeType, readies it for HarfBuzz, and draws its glyphs as
 * coverage bitmaps. The constructor makes the library, the face and the shaping font in that order
 * and gives each an owner at once, so a throw halfway frees what exists. Rasterize works on a copy
 * of the glyph's outline: it scales the copy, renders it and, for an outlined letter, strokes it
 * and merges the two bitmaps. The face itself stays at SHAPING_SIZE throughout.
 */
#include "engine/text/font_face.h"

#include <algorithm>
#include <atomic>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>

#include "engine/core/error.h"

namespace hx {
namespace {

// FreeType takes stroke radii in 64ths of a pixel, and matrix entries as 16.16 fixed point.
constexpr float SUBPIXELS = 64;
constexpr FT_Fixed FIXED_ONE = 0x10000;

using GlyphPtr = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;
using StrokerPtr = std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)>;

void Check(FT_Error error, const char* action) {
    if (error != 0) throw Error("Cannot {0}: font error {1}", action, error);
}

/// Scales the outline rather than the face, whose size the shaper relies on.
GlyphPtr LoadOutline(FT_Face face, uint32_t index, int pixelSize) {
    // Hinting would fit the outline to the pixel grid of the shaping size, not to that of the size
    // drawn.
    Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
    FT_Glyph loaded = nullptr;
    // The face has a single glyph slot, which the next load overwrites, so the outline is copied
    // out of it.
    Check(FT_Get_Glyph(face->glyph, &loaded), "copy a glyph");
    GlyphPtr glyph(loaded, FT_Done_Glyph);
    // For 24 pixels this is 65536 * 24 / 512 = 3072, which is 0.046875 in 16.16.
    const FT_Fixed scale = FIXED_ONE * pixelSize / FontFace::SHAPING_SIZE;
    FT_Matrix matrix{scale, 0, 0, scale};
    Check(FT_Glyph_Transform(glyph.get(), &matrix, nullptr), "scale a glyph");
    return glyph;
}

GlyphPtr Stroke(const GlyphPtr& glyph, float radius) {
    FT_Stroker made = nullptr;
    Check(FT_Stroker_New(glyph->library, &made), "make a stroker");
    const StrokerPtr stroker(made, FT_Stroker_Done);
    FT_Stroker_Set(made, ToInt(radius * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph stroked = glyph.get();
    // Without destroy, FreeType puts a new glyph in `stroked` and leaves the original to its
    // owner, so the result needs an owner of its own.
    Check(FT_Glyph_Stroke(&stroked, made, /*destroy=*/false), "outline a glyph");
    return {stroked, FT_Done_Glyph};
}

GlyphBitmap Render(const GlyphPtr& glyph) {
    FT_Glyph rendered = glyph.get();
    // The source outline is kept here too, as Rasterize strokes the same shape after drawing it.
    Check(FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/false), "draw a glyph");
    const GlyphPtr owner(rendered, FT_Done_Glyph);
    const auto& image = *reinterpret_cast<FT_BitmapGlyph>(rendered);

    GlyphBitmap bitmap{Int2(image.bitmap.width, image.bitmap.rows), Int2(image.left, image.top), {}};
    for (ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        // The pitch is the distance in bytes between rows and may exceed the width. Copying row by
        // row leaves the padding out, so that coverage holds exactly size.x * size.y bytes.
        const uint8_t* pixels = image.bitmap.buffer + row * image.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.size.x);
    }
    return bitmap;
}

/// A stroke is a band along the contours; this fills what it leaves of the glyph's body.
void FillBody(GlyphBitmap& band, const GlyphBitmap& body) {
    // Tops are measured upwards but rows count downwards, hence the swapped order for y. With the
    // band's top left at (-2, 20) and the body's at (0, 18), the shift is (2, 2): the body's first
    // pixel lands on the band's third column and row.
    const Int2 shift(body.topLeft.x - band.topLeft.x, band.topLeft.y - body.topLeft.y);
    // The bounds keep to the pixels that both bitmaps have, whichever way the shift goes.
    for (int y = std::max(0, -shift.y); y < std::min(body.size.y, band.size.y - shift.y); ++y) {
        for (int x = std::max(0, -shift.x); x < std::min(body.size.x, band.size.x - shift.x); ++x) {
            uint8_t& pixel = band.coverage[(y + shift.y) * band.size.x + x + shift.x];
            // Both edges are antialiased and overlap; the larger value joins them and cannot
            // overflow a byte, as a sum could.
            pixel = std::max(pixel, body.coverage[y * body.size.x + x]);
        }
    }
}

// Starts at 1, and is atomic so that faces made on several threads at once get different numbers.
uint64_t NextSerial() {
    static std::atomic<uint64_t> count;
    return ++count;
}

}  // namespace

REGISTER_ASSET(FontFace);

void FontFace::Release::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

void FontFace::Release::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

void FontFace::Release::operator()(hb_font_t* font) const { hb_font_destroy(font); }

std::string FontFace::LocationOf(std::string_view name) {
    return Format("{0}Font/Faces/{1}{2}", PACKAGE_ROOT, name, EXTENSION);
}

FontFace::FontFace(AssetSource file) : _file(std::move(file)), _serial(NextSerial()) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start the font library");
    _library.reset(library);

    FT_Face face = nullptr;
    // FreeType reads from these bytes for as long as the face is open and does not copy them.
    // _file is declared before the face, so it is destroyed after it.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.bytes.data());
    if (const FT_Error error = FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(_file.bytes.size()), 0, &face)) {
        throw Error("it is no font that can be read, or is cut short (error {0})", error);
    }
    _face.reset(face);
    RequireLetters();
    Check(FT_Set_Pixel_Sizes(face, 0, SHAPING_SIZE), "scale a font");
    // After the size, which the shaper reads as it is made.
    _shapingFont.reset(hb_ft_font_create_referenced(face));
    // The same flag as in LoadOutline, so that the shaper's advances fit the outlines that are
    // drawn.
    hb_ft_font_set_load_flags(_shapingFont.get(), FT_LOAD_NO_HINTING);
}

void FontFace::RequireLetters() const {
    // A face cut short can still open, and then quietly draws its letters as nothing: those of the plain Latin ones
    // that it maps, and its last glyph, which lie far apart in the file, must have outlines.
    constexpr std::string_view PROBES = "AZaz09";
    std::vector<FT_UInt> glyphs;
    for (const char probe : PROBES) {
        // Index 0 means that the face does not map the character. A face for another script may
        // thus give no probes, and is judged by its last glyph alone.
        if (const FT_UInt glyph = FT_Get_Char_Index(_face.get(), static_cast<FT_ULong>(probe))) glyphs.push_back(glyph);
    }
    if (_face->num_glyphs < 1) throw Error("it is no font that can be read, or is cut short: it holds no letters");
    const auto last = static_cast<FT_UInt>(_face->num_glyphs - 1);
    for (const FT_UInt glyph : glyphs) {
        if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            _face->glyph->outline.n_contours <= 0) {
            throw Error("it is no font that can be read, or is cut short: its letters have no shapes");
        }
    }
    // Only a failed load counts here; a last glyph without contours is accepted.
    if (const FT_Error error = FT_Load_Glyph(_face.get(), last, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        throw Error("it is no font that can be read, or is cut short (error {0})", error);
    }
}

bool FontFace::Has(char32_t code) const { return FT_Get_Char_Index(_face.get(), code) != 0; }

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int pixelSize, float outline) const {
    const GlyphPtr shape = LoadOutline(_face.get(), glyph, pixelSize);
    GlyphBitmap body = Render(shape);
    // A glyph without pixels, such as a space, has nothing to stroke.
    if (outline <= 0 || body.coverage.empty()) return body;

    // The stroke reaches beyond the contour on both sides, so the band has a larger size and
    // another top left than the body. The result keeps the band's.
    GlyphBitmap band = Render(Stroke(shape, outline));
    FillBody(band, body);
    return band;
}

}  // namespace hx
