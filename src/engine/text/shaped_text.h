#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace hx {

class Font;
class FontFace;

/// One glyph as the shaper chose it. Lengths are in ems.
struct ShapedGlyph {
    const FontFace* face = nullptr;  ///< Owned by the font; null for white space and inline sprites.
    uint32_t index = 0;
    uint32_t character = 0;  ///< The first character of the cluster it belongs to.
    float advance = 0;
    Vec2 offset{0, 0};
    bool spaced = false;  ///< Takes letter spacing, which would tear marks and joined letters apart.
};

/// The characters between two line feeds, with their glyphs from left to right.
struct ShapedParagraph {
    size_t begin = 0;
    size_t end = 0;
    bool rightToLeft = false;
    std::vector<ShapedGlyph> glyphs;
};

/// All that is known of a text before it has a size or a box. It must not outlive its font.
struct ShapedText {
    RichText source;
    std::vector<ShapedParagraph> paragraphs;
    std::vector<bool> breakAfter;  ///< For each character, whether a line may end with it.
    bool hasMissingGlyph = false;
    bool hasTallScript = false;  ///< Thai and Arabic stack marks, and need their lines further apart.
};

ShapedText ShapeText(RichText source, const Font& font);
/// The same through the itemizer for every paragraph, which `ShapeText` passes by for a paragraph that is one run: as
/// the itemizer would shape that run, it must come out the same.
ShapedText ShapeTextInRuns(RichText source, const Font& font);

}  // namespace hx
