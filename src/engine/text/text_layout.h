#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/shaped_text.h"

namespace hx {

/// The room a text has and how it uses it. Lengths are in the units of the font size.
struct TextBox {
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    Vec2 size{UNBOUNDED, UNBOUNDED};
    Vec2 alignment{0, 1};  ///< 0 is left or bottom, 1 right or top.
    float fontSize = 1;
    float minFontSize = 1;       ///< The text shrinks as far as this in order to fit.
    float characterSpacing = 0;  ///< In ems.
    float lineSpacing = 1;       ///< A factor on the line height.
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

/// A glyph at its place: the origin is the top left corner of the box, and y points up.
struct PlacedGlyph {
    ShapedGlyph glyph;
    Vec2 pen{0, 0};  ///< On the baseline.
    Rect cell;       ///< The glyph's advance by the height of its line.
};

/// A shaped text broken into lines and placed in a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<size_t> wrappedLineStarts;  ///< The first character of each line that does not begin a paragraph.
    Vec2 size{0, 0};
    float fontSize = 0;  ///< After shrinking.
    int lineCount = 0;
    bool overflows = false;  ///< It leaves the box, or a word had to be cut, even at the smallest size.
};

TextLayout LayOutText(const ShapedText& text, const TextBox& box);

/// The size of the text at the full font size, wrapped to the width of the box.
Vec2 MeasureText(const ShapedText& text, const TextBox& box);

}  // namespace hx
