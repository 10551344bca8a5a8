#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hx {

/// What the tags around one character say about it.
struct CharacterStyle {
    static constexpr int NONE = -1;

    std::optional<Color> color;
    int link = NONE;    ///< Index into `RichText::links`.
    int sprite = NONE;  ///< Index into `RichText::sprites`; the character is then a stand-in for that picture.
    bool underline = false;
};

/// A text with its tags taken out. `styles` has one entry for each of `characters`.
struct RichText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
    std::vector<std::string> links;
    std::vector<std::string> sprites;
};

/// Reads `<color=#rrggbb>`, `<color=red>`, `<u>`, `<link id="x">` (or `<link="x">`) with their closing tags, and
/// `<sprite name="x">`. Any bytes are accepted: what is not a well-formed tag is text, broken UTF-8 becomes U+FFFD,
/// and each kind of line end becomes one line feed.
RichText ParseRichText(std::string_view markup);

/// As `ParseRichText`, but tags are text too.
RichText ParsePlainText(std::string_view text);

}  // namespace hx
