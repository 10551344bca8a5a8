/*
 * Turns a parsed text into glyphs whose lengths are in ems. `Shape` finds the line breaks of the
 * whole text, cuts it at line feeds and hands each range to one `Shaper`. That picks a face for
 * each character, shapes the paragraph by one of two ways and passes either result through
 * `Convert`. Both ways number clusters from the start of the paragraph, which is how a glyph finds
 * its character and face again. The shaper works on the text being built: it reads the source from
 * it and sets `hasMissingGlyph` in it while choosing faces.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <memory>

#include <hb.h>
#include <raqm.h>

#include "engine/core/error.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/line_breaks.h"

namespace hx {
namespace {

// Shaped lengths come in 64ths of a pixel at the shaping size, so `SHAPING_SIZE * 64` units make
// one em, and half as many make 0.5.
constexpr float EMS_PER_SHAPER_UNIT = 1.0f / (FontFace::SHAPING_SIZE * 64);
constexpr float SPRITE_ADVANCE = 1.25f;

hb_script_t ScriptOf(char32_t code) { return hb_unicode_script(hb_unicode_funcs_get_default(), code); }

// These characters draw nothing: they get no face in `Convert`, and lacking a glyph for one does
// not count as missing.
bool IsInvisible(char32_t code) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
        case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR: return true;
        default: return false;
    }
}

bool IsTall(char32_t code) { return ScriptOf(code) == HB_SCRIPT_THAI || ScriptOf(code) == HB_SCRIPT_ARABIC; }

/// The first letter decides.
bool IsRightToLeft(std::u32string_view paragraph) {
    for (const char32_t code : paragraph) {
        const hb_script_t script = ScriptOf(code);
        // Digits, punctuation and marks have no direction of their own to give, so "12" before a
        // Hebrew word still makes a right-to-left paragraph. Without any letter the paragraph
        // reads from left to right.
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED) continue;
        return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
    }
    return false;
}

/// A paragraph in ASCII is a single run when one face has all of it: a run of one script, or of none, from left to
/// right.
bool IsOneRun(std::u32string_view paragraph, std::span<const FontFace* const> faces) {
    constexpr char32_t ASCII_END = 0x80;
    return std::ranges::all_of(paragraph, [](char32_t code) { return code < ASCII_END; }) &&
           std::ranges::all_of(faces, [&](const FontFace* face) { return face == faces.front(); });
}

/// Shapes the paragraphs of one text.
class Shaper {
public:
    Shaper(ShapedText& text, const Font& font, bool mayTakeOneRun)
        : _text(text), _font(font), _mayTakeOneRun(mayTakeOneRun) {}

    ShapedParagraph Shape(size_t begin, size_t end) {
        const auto characters = std::u32string_view(_text.source.characters).substr(begin, end - begin);
        ShapedParagraph paragraph{begin, end, IsRightToLeft(characters), {}};
        // An empty line keeps its range but has no glyphs. Returning here also guarantees that
        // `faces.front()` below exists.
        if (characters.empty()) return paragraph;

        const std::vector<const FontFace*> faces = ChooseFaces(begin, end);
        const std::vector<uint32_t> codes(characters.begin(), characters.end());
        // ASCII has no right-to-left letters, so the short way needs no direction passed to it.
        const std::vector<raqm_glyph_t> glyphs = _mayTakeOneRun && IsOneRun(characters, faces)
                                                     ? ShapeOneRun(codes, *faces.front())
                                                     : ShapeInRuns(codes, faces, paragraph.rightToLeft);
        for (const raqm_glyph_t& glyph : glyphs) {
            // A cluster counts from the paragraph's start: with `begin` 6, cluster 2 is character
            // 8 of the text but entry 2 of `faces`.
            paragraph.glyphs.push_back(Convert(glyph, begin + glyph.cluster, faces.at(glyph.cluster)));
        }
        return paragraph;
    }

private:
    /// The itemizer splits the paragraph into runs by face, script and direction. It makes the shaper's face anew for
    /// every text, which then works its plans out anew.
    std::vector<raqm_glyph_t> ShapeInRuns(const std::vector<uint32_t>& codes, std::span<const FontFace* const> faces,
                                          bool rightToLeft) const {
        const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> run(raqm_create(), raqm_destroy);
        raqm_set_text(run.get(), codes.data(), codes.size());
        raqm_set_par_direction(run.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        // Without hinting, advances are not fitted to the pixels of the shaping size and can be
        // scaled to any other.
        raqm_set_freetype_load_flags(run.get(), FT_LOAD_NO_HINTING);
        if (!_font.language.empty()) raqm_set_language(run.get(), _font.language.c_str(), 0, codes.size());
        // Faces are set one character at a time; neighbours with the same face can still share a
        // run.
        for (size_t i = 0; i < faces.size(); ++i) raqm_set_freetype_face_range(run.get(), faces[i]->Handle(), i, 1);
        if (!raqm_layout(run.get())) throw Error("Cannot shape a text of {0} characters", codes.size());

        size_t count = 0;
        const raqm_glyph_t* glyphs = raqm_get_glyphs(run.get(), &count);
        // The glyphs belong to `run`, so they are copied out before it is destroyed.
        return {glyphs, glyphs + count};
    }

    /// What the itemizer would make of a single run, with the face's own plans. A run of common characters, such as a
    /// number, has no script; one letter gives it its script.
    std::vector<raqm_glyph_t> ShapeOneRun(const std::vector<uint32_t>& codes, const FontFace& face) const {
        // "12 HP" takes its script from the H, while "42" stays common.
        hb_script_t script = HB_SCRIPT_COMMON;
        for (const uint32_t code : codes) {
            if (const hb_script_t own = ScriptOf(code); own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED) {
                script = own;
                break;
            }
        }
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        const auto length = static_cast<int>(codes.size());
        // Clusters become indices into `codes`, from 0, as `Shape` expects of both ways.
        hb_buffer_add_utf32(buffer.get(), codes.data(), length, 0, length);
        hb_buffer_set_script(buffer.get(), script);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), _font.language.empty()
                                                 ? hb_language_get_default()
                                                 : hb_language_from_string(_font.language.c_str(), -1));
        hb_shape(face.ShapingFont(), buffer.get(), nullptr, 0);

        unsigned int count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        std::vector<raqm_glyph_t> glyphs(count);
        for (unsigned int i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds the index of a glyph in the face and no longer a
            // character.
            glyphs[i] = {.index = infos[i].codepoint,
                         .x_advance = places[i].x_advance,
                         .y_advance = places[i].y_advance,
                         .x_offset = places[i].x_offset,
                         .y_offset = places[i].y_offset,
                         .cluster = infos[i].cluster,
                         .ftface = face.Handle()};
        }
        return glyphs;
    }

    bool IsSprite(size_t character) const { return _text.source.styles[character].sprite != CharacterStyle::NONE; }

    std::vector<const FontFace*> ChooseFaces(size_t begin, size_t end) {
        std::vector<const FontFace*> faces;
        // Each choice sees the one before it, so the characters must be visited in order.
        for (size_t i = begin; i < end; ++i) faces.push_back(ChooseFace(i, faces.empty() ? nullptr : faces.back()));
        return faces;
    }

    /// Marks and spaces stay in the face before them, so that they do not split a run.
    const FontFace* ChooseFace(size_t character, const FontFace* previous) {
        const char32_t code = _text.source.characters[character];
        if (IsSprite(character)) return &_font.PrimaryFace();
        const bool follows = IsInvisible(code) || ScriptOf(code) == HB_SCRIPT_INHERITED;
        // A space after a word in a fallback face stays there if that face has one, even when the
        // primary face has it too.
        if (follows && previous && previous->Has(code)) return previous;
        if (const FontFace* face = _font.FaceFor(code)) return face;
        // The primary face still takes the character, so shaping goes on with a face for every
        // position.
        if (!IsInvisible(code)) _text.hasMissingGlyph = true;
        return &_font.PrimaryFace();
    }

    ShapedGlyph Convert(const raqm_glyph_t& shaped, size_t character, const FontFace* face) const {
        const char32_t code = _text.source.characters[character];
        ShapedGlyph glyph;
        glyph.character = static_cast<uint32_t>(character);
        if (IsSprite(character)) {
            glyph.advance = SPRITE_ADVANCE;
            return glyph;
        }
        // White space loses its face but keeps its advance below, so words stay apart.
        glyph.face = IsInvisible(code) ? nullptr : face;
        glyph.index = shaped.index;
        glyph.advance = static_cast<float>(shaped.x_advance) * EMS_PER_SHAPER_UNIT;
        glyph.offset = Vec2(shaped.x_offset, shaped.y_offset) * EMS_PER_SHAPER_UNIT;
        // A mark with no advance sits on the letter before it, and spacing would push the next
        // letter away twice.
        glyph.spaced = shaped.x_advance != 0 && !IsTall(code);
        return glyph;
    }

    ShapedText& _text;
    const Font& _font;
    bool _mayTakeOneRun;
};

ShapedText Shape(RichText source, const Font& font, bool mayTakeOneRun) {
    ShapedText text;
    text.source = std::move(source);
    const std::u32string& characters = text.source.characters;
    // An empty text has no paragraphs at all, unlike a text of one line feed, which has two empty
    // ones.
    if (characters.empty()) return text;
    text.breakAfter = FindLineBreaks(characters);
    text.hasTallScript = std::ranges::any_of(characters, IsTall);

    Shaper shaper(text, font, mayTakeOneRun);
    // The bound is inclusive so that a final line feed opens an empty last paragraph: "a\n" gives
    // the ranges 0 to 1 and 2 to 2. The line feed itself is in neither, and `end + 1` steps over
    // it and ends the loop.
    for (size_t begin = 0; begin <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', begin), characters.size());
        text.paragraphs.push_back(shaper.Shape(begin, end));
        begin = end + 1;
    }
    return text;
}

}  // namespace

ShapedText ShapeText(RichText source, const Font& font) { return Shape(std::move(source), font, true); }

ShapedText ShapeTextInRuns(RichText source, const Font& font) { return Shape(std::move(source), font, false); }

}  // namespace hx
