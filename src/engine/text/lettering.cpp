/*
 * Turns a text and its font into quads on a mesh, in stages that are kept until their input
 * changes. SetSource drops the shaped text and the layout, while a new box costs only a new
 * layout. Shaped texts come from a cache that all letterings share, guarded by a mutex. AddTo
 * writes the shadow, the outline and the letters one after the other, and notes the sizes it drew
 * at, which IsStale later compares with those for a new scale.
 */
#include "engine/text/lettering.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_style.h"

namespace hx {
namespace {

// In ems.
constexpr float SPRITE_SIZE = 1.15f;
constexpr float UNDERLINE_DEPTH = 0.16f;
constexpr float UNDERLINE_THICKNESS = 0.06f;

/// The shaping of texts shown lately. Many texts show the same words or numbers again, a fight's damage numbers most
/// of all, and shaping costs far more than a look-up.
class ShapedTexts {
public:
    static ShapedTexts& Instance() {
        static ShapedTexts texts;
        return texts;
    }

    std::shared_ptr<const ShapedText> Get(const std::string& text, bool isRich, const AssetPtr<Font>& font) {
        // Held during the shaping as well, so two threads that ask for the same new text do not
        // both shape it.
        const std::scoped_lock lock(_mutex);
        std::string key = Key(text, isRich, *font);
        if (const auto found = _entries.find(key); found != _entries.end() && found->second.font.lock() == font) {
            return found->second.shaped;
        }
        // Letterings that still show a forgotten text share ownership of it, so their pointers
        // stay valid.
        if (_entries.size() >= CAPACITY) _entries.clear();
        auto shaped =
            std::make_shared<const ShapedText>(ShapeText(isRich ? ParseRichText(text) : ParsePlainText(text), *font));
        // Assigns rather than only inserts, because a stale entry of an unloaded font may sit
        // under the same key.
        _entries.insert_or_assign(std::move(key), Entry{font, shaped});
        return shaped;
    }

private:
    /// Enough for every text of a screen and of a fight; beyond it, all are forgotten at once.
    static constexpr size_t CAPACITY = 1024;

    struct Entry {
        /// An entry of a font that has been unloaded is never taken, whatever now lies at its address.
        std::weak_ptr<const Font> font;
        std::shared_ptr<const ShapedText> shaped;
    };

    // The address has a fixed length and the mode takes one character, so whatever bytes the text
    // holds, two different requests cannot run together into one key.
    static std::string Key(const std::string& text, bool isRich, const Font& font) {
        const Font* const address = &font;
        std::string key(reinterpret_cast<const char*>(&address), sizeof(address));
        key += isRich ? 'r' : 'p';
        return key += text;
    }

    std::mutex _mutex;
    std::unordered_map<std::string, Entry> _entries;
};

/// Letters darker than this get no outline or shadow.
constexpr float DARK_LUMINANCE = 0.42f;

bool IsDark(const Color& color) {
    constexpr Vec3 CHANNEL_WEIGHTS{0.3f, 0.59f, 0.11f};
    const Vec3 channels(color.r, color.g, color.b);
    // A pure red or blue has little luminance, yet stands out well against a dark outline.
    const float vividness = std::max({color.r, color.g, color.b}) / 2;
    // Pure red weighs 0.3 but has a vividness of 0.5, so it keeps its outline; a red of 0.8
    // reaches only 0.4 and counts as dark.
    return std::max(glm::dot(channels, CHANNEL_WEIGHTS), vividness) < DARK_LUMINANCE;
}

/// Adds the layers of one laid-out text to a mesh. Each layer covers the whole text, so that no outline overlaps the
/// letter before it.
struct LayerWriter {
    void AddBacking(const Color& color, Vec2 offset, float outline) const {
        if (color.a <= 0) return;
        for (const PlacedGlyph& placed : layout.glyphs) {
            // A backing fades with its letter: a shadow of alpha 0.6 behind a letter of alpha 0.5
            // is drawn at 0.3.
            AddGlyph(placed, color.WithAlpha(color.a * ColorOf(placed).a), offset, outline);
        }
    }

    void AddLetters(const Font& font) const {
        for (const PlacedGlyph& placed : layout.glyphs) {
            // The character index is only valid for the text that was laid out, so layout and
            // source must come from the same shaping.
            const CharacterStyle& style = source.styles[placed.glyph.character];
            if (style.sprite != CharacterStyle::NONE)
                AddSprite(placed, font.InlineSprite(source.sprites[style.sprite]));
            if (style.underline) AddUnderline(placed);
            AddGlyph(placed, ColorOf(placed), Vec2(0), 0);
        }
    }

    Color ColorOf(const PlacedGlyph& placed) const {
        const std::optional<Color>& tagged = source.styles[placed.glyph.character].color;
        // The base alpha is multiplied in, so that fading a whole label fades its tagged words
        // too.
        return tagged ? tagged->WithAlpha(tagged->a * baseColor.a) : baseColor;
    }

    void AddGlyph(const PlacedGlyph& placed, const Color& color, Vec2 offset, float outline) const {
        if (!placed.glyph.face) return;
        const AtlasGlyph drawn = GlyphAtlas::Instance().Get(*placed.glyph.face, placed.glyph.index, pixelSize, outline);
        // A glyph that covers nothing, such as a space, comes back without a texture.
        if (!drawn.region.texture) return;
        // Offsets are in ems: 0.05 at a font size of 40 moves the glyph by 2 units.
        const Vec2 pen = topLeft + placed.pen + offset * layout.fontSize;
        const Rect rect =
            Rect::FromCorners(pen + drawn.bounds.Min() * layout.fontSize, pen + drawn.bounds.Max() * layout.fontSize);
        mesh.AddQuad(*drawn.region.texture, MakeQuad(rect, drawn.region, color));
    }

    void AddSprite(const PlacedGlyph& placed, const AssetPtr<Sprite>& sprite) const {
        if (!sprite) return;
        const Vec2 size = sprite->Size();
        // The longer side becomes SPRITE_SIZE ems and the other keeps the proportions. At a font
        // size of 40, a sprite of 200 by 100 gets a half size of 23 by 11.5, and so measures 46 by
        // 23.
        const Vec2 half = size / std::max(size.x, size.y) * (SPRITE_SIZE * layout.fontSize / 2);
        const Vec2 center = topLeft + placed.cell.Center();
        // White leaves the picture's own colours as they are; of the text's colour only the alpha
        // applies.
        mesh.AddSprite(*sprite, Rect::FromCorners(center - half, center + half), COLOR_WHITE.WithAlpha(baseColor.a));
    }

    void AddUnderline(const PlacedGlyph& placed) const {
        // At a font size of 50 the line lies 8 units below the pen and is 3 thick. Each glyph adds
        // its own piece, as wide as its cell, so neighbouring pieces join up.
        const Rect rect{topLeft.x + placed.cell.x, topLeft.y + placed.pen.y - UNDERLINE_DEPTH * layout.fontSize,
                        placed.cell.width, UNDERLINE_THICKNESS * layout.fontSize};
        mesh.AddSprite(Sprite::White(), rect, ColorOf(placed));
    }

    // These are references, so a writer must not outlive the AddTo call that makes it. Positions
    // follow layout.fontSize, while pixelSize only picks how finely the atlas draws.
    Mesh& mesh;
    const TextLayout& layout;
    const RichText& source;
    Vec2 topLeft;
    Color baseColor;
    int pixelSize;
};

}  // namespace

void Lettering::SetSource(const std::string& text, bool rich, const AssetPtr<Font>& font) {
    // Setting the same source again keeps the finished work, so callers may do it in each frame.
    if (text == _text && rich == _rich && font == _font) return;
    _text = text;
    _rich = rich;
    _font = font;
    _shaped.reset();
    _layout.reset();
}

const Font& Lettering::FontInUse() {
    if (_font) return *_font;
    // Loaded only once a text without a font of its own needs it, then held so that the returned
    // reference stays valid.
    if (!_defaultFont) _defaultFont = Font::Default();
    return *_defaultFont;
}

const ShapedText& Lettering::Shaped() {
    if (!_shaped) {
        static const auto nothing = std::make_shared<const ShapedText>();
        // Called for its effect: it fills _defaultFont, which the next line passes on when _font
        // is null.
        FontInUse();
        _shaped = _text.empty() ? nothing : ShapedTexts::Instance().Get(_text, _rich, _font ? _font : _defaultFont);
    }
    return *_shaped;
}

Vec2 Lettering::Measure(const TextBox& box) { return MeasureText(Shaped(), box); }

const TextLayout& Lettering::LayOut(const TextBox& box) {
    // The box is compared as a whole, so a change to any part of it that counts as unequal lays
    // the text out anew.
    if (!_layout || box != _layoutBox) {
        _layout = LayOutText(Shaped(), box);
        _layoutBox = box;
    }
    return *_layout;
}

void Lettering::AddTo(Mesh& mesh, const TextBox& box, Vec2 topLeft, const Ink& ink) {
    const TextLayout& layout = LayOut(box);
    _drawnFontSize = layout.fontSize;
    // Both sizes are noted before the return for an empty layout, so IsStale has current values
    // then too.
    _drawnPixelSize = GlyphAtlas::PixelSizeFor(layout.fontSize * ink.pixelsPerUnit);
    if (layout.glyphs.empty()) return;

    const LayerWriter writer{mesh, layout, Parsed(), topLeft, ink.color, _drawnPixelSize};
    if (ink.outlined && !IsDark(ink.color)) {
        static const TextStyle DEFAULT_STYLE;
        const TextStyle& style = ink.style ? *ink.style : DEFAULT_STYLE;
        // The shadow goes in first, to lie beneath the rest, and is as fat as the outlined letter
        // that casts it.
        if (style.shadowOffset != Vec2(0)) writer.AddBacking(style.shadowColor, style.shadowOffset, style.outlineWidth);
        if (style.outlineWidth > 0) writer.AddBacking(style.outlineColor, Vec2(0), style.outlineWidth);
    }
    writer.AddLetters(FontInUse());
}

bool Lettering::IsStale(float pixelsPerUnit) const {
    // Sizes come in steps, so a small zoom changes nothing: a font size of 20 at 2 pixels per unit
    // is drawn at 48, and still is at 2.2, but 2.5 asks for 68 and makes the mesh stale.
    return GlyphAtlas::PixelSizeFor(_drawnFontSize * pixelsPerUnit) != _drawnPixelSize;
}

bool Lettering::HasMissingGlyph() {
    const auto lacksPicture = [this](const std::string& name) { return !FontInUse().InlineSprite(name); };
    // A sprite tag whose picture cannot be loaded counts as a missing glyph as well.
    return Shaped().hasMissingGlyph || std::ranges::any_of(Parsed().sprites, lacksPicture);
}

}  // namespace hx
