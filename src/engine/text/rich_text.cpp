/*
 * Splits markup into plain characters and a parallel list of styles. `ParseRichText` cuts the
 * input at angle brackets and offers each enclosed piece to the builder as a tag; what the builder
 * refuses goes back in as text. The builder keeps the style now in force and stamps it on the
 * characters added after it, so pieces must arrive in reading order.
 */
#include "engine/text/rich_text.h"

#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr char32_t SPRITE_STAND_IN = U'\uFFFC';

// The pairs go first: "a\r\nb\rc" gives "a\nb\nc", while replacing lone returns first would make
// two line feeds of a pair.
std::string NormalizeLineEnds(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"); }

/// What follows `prefix` in the tag, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    const std::string_view value = Trim(tag.substr(prefix.size()));
    // A lone quote mark is both front and back, hence the check of the size.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class RichTextBuilder {
public:
    void AddText(std::string_view utf8) {
        _text.characters += DecodeUtf8(utf8);
        // Growing the list fills only the new entries, so earlier characters keep their styles.
        _text.styles.resize(_text.characters.size(), _style);
    }

    /// Takes what stands between the angle brackets, and tells whether it was a tag.
    bool ApplyTag(std::string_view tag) {
        // A colour that cannot be parsed returns false, which leaves the whole tag standing as
        // text.
        if (const auto color = ValueAfter(tag, "color=")) return OpenColor(*color);
        if (const auto name = ValueAfter(tag, "sprite name=")) {
            AddSprite(*name);
        } else if (const auto id = ValueAfter(tag, tag.starts_with("link=") ? "link=" : "link id=")) {
            _style.link = static_cast<int>(_text.links.size());
            _text.links.emplace_back(*id);
        } else if (tag == "/link") {
            // Links do not nest: closing one leaves no link, whatever was open before it.
            _style.link = CharacterStyle::NONE;
        } else if (tag == "/color") {
            CloseColor();
        } else if (tag == "u" || tag == "/u") {
            _style.underline = tag == "u";
        } else {
            return false;
        }
        return true;
    }

    RichText Finish() { return std::move(_text); }

private:
    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (!color) return false;
        _outerColors.push_back(_style.color);
        _style.color = color;
        return true;
    }

    void CloseColor() {
        // A closing tag with no colour open is still taken out of the text, but changes nothing.
        if (_outerColors.empty()) return;
        _style.color = _outerColors.back();
        _outerColors.pop_back();
    }

    void AddSprite(std::string_view name) {
        _text.characters += SPRITE_STAND_IN;
        _text.styles.push_back(_style);
        // The index is taken before the name is added. Only this character's copy of the style
        // gets it, so the text that follows is not a sprite.
        _text.styles.back().sprite = static_cast<int>(_text.sprites.size());
        _text.sprites.emplace_back(name);
    }

    RichText _text;
    CharacterStyle _style;
    std::vector<std::optional<Color>> _outerColors;
};

}  // namespace

RichText ParseRichText(std::string_view markup) {
    const std::string normalized = NormalizeLineEnds(markup);
    RichTextBuilder builder;
    for (std::string_view rest = normalized; !rest.empty();) {
        // The search starts at 1 to pass a leading bracket, so each round takes at least one byte.
        // In "<b<u>c" the next bracket is another "<", so "<b" becomes text and "<u>" is then read
        // as a tag.
        const size_t bracket = rest.find_first_of("<>", 1);
        const bool enclosed = rest.front() == '<' && bracket != std::string_view::npos && rest[bracket] == '>';
        if (enclosed && builder.ApplyTag(rest.substr(1, bracket - 1))) {
            rest.remove_prefix(bracket + 1);
        } else {
            const std::string_view text = rest.substr(0, bracket);
            builder.AddText(text);
            rest.remove_prefix(text.size());
        }
    }
    return builder.Finish();
}

RichText ParsePlainText(std::string_view text) {
    RichTextBuilder builder;
    builder.AddText(NormalizeLineEnds(text));
    return builder.Finish();
}

}  // namespace hx
