#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/line_breaks.h"

namespace hx {
namespace {

// One set of metrics serves every face, so that a fallback glyph never shifts its line. They centre the capitals.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE_DEPTH = 0.96f;
constexpr float TALL_SCRIPT_LEADING = 0.25f;

/// Forgives the rounding of a box that was made from the text's own measure.
constexpr float FIT_TOLERANCE = 0.05f;
constexpr int SHRINK_STEPS = 7;
/// A paragraph whose last line fills less of the room than this is broken more evenly.
constexpr float SHORT_LAST_LINE = 0.25f;
constexpr int BALANCE_STEPS = 8;
/// How full a line must be for a break at a blank to win over a later break between two characters.
constexpr float FULL_ENOUGH = 0.6f;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000' || code == U'\t'; }

/// A line without its trailing blanks.
struct Line {
    const ShapedParagraph* paragraph;
    size_t begin;
    size_t end;
    float width;  ///< In ems.
};

/// A text broken into lines at one font size.
struct Block {
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0, 0};
    bool cutsWord = false;
};

class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextBox& box)
        : _text(text), _box(box), _widths(text.source.characters.size(), 0.0f) {
        for (const ShapedParagraph& paragraph : text.paragraphs) {
            for (const ShapedGlyph& glyph : paragraph.glyphs) _widths[glyph.character] += Advance(glyph);
        }
    }

    Block Break(float fontSize) const {
        Block block;
        block.fontSize = fontSize;
        const float room = _box.wrap ? (_box.size.x + FIT_TOLERANCE) / fontSize : TextBox::UNBOUNDED;
        for (const ShapedParagraph& paragraph : _text.paragraphs) BreakParagraph(paragraph, room, block);
        for (const Line& line : block.lines) block.size.x = std::max(block.size.x, line.width * fontSize);
        if (!block.lines.empty()) {
            block.size.y = (LINE_HEIGHT + LinePitch() * static_cast<float>(block.lines.size() - 1)) * fontSize;
        }
        return block;
    }

    /// A single line may lose the air above and below its letters before it counts as too tall.
    bool Fits(const Block& block) const {
        const float air = block.lines.size() == 1 ? (LINE_HEIGHT - 1) * block.fontSize : 0;
        return !block.cutsWord && block.size.x <= _box.size.x + FIT_TOLERANCE &&
               block.size.y - air <= _box.size.y + FIT_TOLERANCE;
    }

    /// The block at the largest size that fits, or at the smallest allowed.
    Block Fit() const {
        Block best = Break(_box.fontSize);
        if (Fits(best) || _box.minFontSize >= _box.fontSize) return best;
        best = Break(_box.minFontSize);
        float tooLarge = _box.fontSize;
        for (int step = 0; step < SHRINK_STEPS && Fits(best); ++step) {
            Block tried = Break((best.fontSize + tooLarge) / 2);
            if (Fits(tried)) {
                best = std::move(tried);
            } else {
                tooLarge = tried.fontSize;
            }
        }
        return best;
    }

    TextLayout Place(const Block& block) const {
        TextLayout layout{{}, {}, block.size, block.fontSize, static_cast<int>(block.lines.size()), !Fits(block)};
        const float across = std::isinf(_box.size.x) ? block.size.x : _box.size.x;
        const float spareHeight = std::isinf(_box.size.y) ? 0 : _box.size.y - block.size.y;
        float top = -spareHeight * (1 - _box.alignment.y);
        for (const Line& line : block.lines) {
            if (line.begin != line.paragraph->begin) layout.wrappedLineStarts.push_back(line.begin);
            const float spare = across - line.width * block.fontSize;
            PlaceLine(line, Vec2(spare * AlignmentOf(*line.paragraph), top), layout);
            top -= LinePitch() * block.fontSize;
        }
        return layout;
    }

private:
    /// A box aligned to the left means the side where lines start, which is the right for a paragraph that reads from
    /// there. Centred and right-aligned boxes keep their side.
    float AlignmentOf(const ShapedParagraph& paragraph) const {
        return paragraph.rightToLeft && _box.alignment.x == 0 ? 1 : _box.alignment.x;
    }

    float Advance(const ShapedGlyph& glyph) const { return glyph.advance + (glyph.spaced ? _box.characterSpacing : 0); }

    float LinePitch() const {
        return (LINE_HEIGHT + (_text.hasTallScript ? TALL_SCRIPT_LEADING : 0)) * _box.lineSpacing;
    }

    void BreakParagraph(const ShapedParagraph& paragraph, float room, Block& block) const {
        bool cutsWord = false;
        std::vector<Line> lines = BreakLines(paragraph, room, cutsWord);
        if (!cutsWord && EndsShort(lines, room)) lines = Balance(paragraph, std::move(lines), room);
        block.cutsWord = block.cutsWord || cutsWord;
        block.lines.insert(block.lines.end(), lines.begin(), lines.end());
    }

    std::vector<Line> BreakLines(const ShapedParagraph& paragraph, float room, bool& cutsWord) const {
        std::vector<Line> lines;
        size_t begin = paragraph.begin;
        do {
            const size_t end = FindLineEnd(begin, paragraph.end, room);
            if (end < paragraph.end && !_text.breakAfter[end - 1]) cutsWord = true;
            lines.push_back(MakeLine(paragraph, begin, end));
            begin = end;
        } while (begin < paragraph.end);
        return lines;
    }

    static bool EndsShort(const std::vector<Line>& lines, float room) {
        return lines.size() > 1 && !std::isinf(room) && lines.back().width < SHORT_LAST_LINE * room;
    }

    /// Narrows the room as far as the paragraph keeps its count of lines, so that a last word or a last syllable and
    /// its full stop do not stand alone.
    std::vector<Line> Balance(const ShapedParagraph& paragraph, std::vector<Line> lines, float room) const {
        float total = 0;
        for (const Line& line : lines) total += line.width;
        float tooNarrow = total / static_cast<float>(lines.size()) * (1 - FIT_TOLERANCE);
        for (int step = 0; step < BALANCE_STEPS; ++step) {
            const float tried = (room + tooNarrow) / 2;
            bool cutsWord = false;
            std::vector<Line> narrower = BreakLines(paragraph, tried, cutsWord);
            if (cutsWord || narrower.size() != lines.size()) {
                tooNarrow = tried;
            } else {
                room = tried;
                lines = std::move(narrower);
            }
        }
        return lines;
    }

    /// Takes at least one cluster, however little room there is. A text that may break without a blank, between any
    /// two characters as Chinese or between phrases as Japanese, still breaks at a blank where it has one, unless that
    /// would leave the line too empty: a name such as "ファイター 子アナグマ" keeps its words whole.
    size_t FindLineEnd(size_t begin, size_t limit, float room) const {
        float width = 0;
        size_t lastBreak = begin;
        size_t lastBlank = begin;
        for (size_t i = begin; i < limit; ++i) {
            width += _widths[i];
            const bool isBlank = IsBlank(_text.source.characters[i]);
            if (width > room && _widths[i] > 0 && !isBlank && i > begin) {
                if (lastBreak == begin) return CutBefore(begin, i);
                return lastBlank > begin && WidthOf(begin, lastBlank) >= FULL_ENOUGH * room ? lastBlank : lastBreak;
            }
            if (_text.breakAfter[i]) lastBreak = i + 1;
            if (_text.breakAfter[i] && isBlank) lastBlank = i + 1;
        }
        return limit;
    }

    float WidthOf(size_t begin, size_t end) const {
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += _widths[i];
        return width;
    }

    /// Where a word too long for its line is cut: before the cluster that does not fit, or before an earlier one
    /// when that would start the next line with a full stop or a small kana.
    size_t CutBefore(size_t begin, size_t cut) const {
        size_t earlier = cut;
        while (earlier > begin + 1 && CannotStartLine(_text.source.characters[earlier])) {
            do {
                --earlier;
            } while (earlier > begin + 1 && _widths[earlier] == 0);
        }
        return CannotStartLine(_text.source.characters[earlier]) ? cut : earlier;
    }

    Line MakeLine(const ShapedParagraph& paragraph, size_t begin, size_t end) const {
        while (end > begin && IsBlank(_text.source.characters[end - 1])) --end;
        Line line{&paragraph, begin, end, 0};
        for (size_t i = begin; i < end; ++i) line.width += _widths[i];
        return line;
    }

    /// The glyphs of a line keep the order that they have in their paragraph, whichever way it reads.
    void PlaceLine(const Line& line, Vec2 corner, TextLayout& layout) const {
        const float em = layout.fontSize;
        for (const ShapedGlyph& glyph : line.paragraph->glyphs) {
            if (glyph.character < line.begin || glyph.character >= line.end) continue;
            const float advance = Advance(glyph) * em;
            const Vec2 pen = corner + (glyph.offset - Vec2(0, BASELINE_DEPTH)) * em;
            layout.glyphs.push_back(
                {glyph, pen, Rect{corner.x, corner.y - LINE_HEIGHT * em, advance, LINE_HEIGHT * em}});
            corner.x += advance;
        }
    }

    const ShapedText& _text;
    const TextBox& _box;
    std::vector<float> _widths;  ///< Of each character in ems; a cluster's first character carries all of it.
};

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextBox& box) {
    const Typesetter typesetter(text, box);
    return typesetter.Place(typesetter.Fit());
}

Vec2 MeasureText(const ShapedText& text, const TextBox& box) { return Typesetter(text, box).Break(box.fontSize).size; }

}  // namespace hx
