#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace hx {

class FontFace;
class Sprite;

/// A list of font files that stand in for each other: a character comes from the first that has it. A file is opened
/// only when all those before it have failed, so a large one costs nothing until its script is shown. What is about to
/// show a new script can have the later files read ahead on threads of their own, so that it does not wait for them.
class Font final : public Asset {
public:
    static constexpr std::string_view KIND = "Font";
    static constexpr std::string_view EXTENSION = ".asset";

    /// The font of labels that name none. Throws when the package lacks it.
    static AssetPtr<Font> Default();

    void Describe(Fields& fields);

    const FontFace& PrimaryFace() const;
    /// Null when no file has the character.
    const FontFace* FaceFor(char32_t code) const;
    /// The picture of a `<sprite name>` tag; null when there is none.
    AssetPtr<Sprite> InlineSprite(const std::string& name) const;

    /// Begins to read the files that are not open yet, when the text, in UTF-8, has a character that the open ones
    /// lack.
    void ReadAheadFor(std::string_view text) const;
    /// Begins to read every file that is not open yet.
    void ReadAhead() const;

    /// The names of the files, as content/fonts/faces.yaml gives them.
    std::vector<std::string> faces;
    /// Where the pictures of sprite tags lie.
    std::string spriteFolder;
    /// A BCP 47 tag that picks the regional forms of Han characters.
    std::string language;

private:
    const FontFace& Face(size_t index) const;

    mutable std::vector<AssetPtr<FontFace>> _opened;
    mutable bool _isReadingAhead = false;
};

}  // namespace hx
