/*
 * Finds the face for a character by walking `faces` in order and opening files only as they are
 * reached. Face() does all the opening and appends to _opened, which is therefore a prefix of
 * `faces` with the same indices. Reading ahead only prefetches through the package and leaves
 * _opened alone, so a later Face() still has to open the file.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <utility>

#include "engine/assets/package.h"
#include "engine/core/text_utils.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/text/font_face.h"

namespace hx {
namespace {

constexpr std::string_view DEFAULT_LOCATION = "Assets/Package/Font/Main.asset";

// Returns an asset that is not null, or throws, so callers can dereference the result at once.
template <class T>
AssetPtr<T> Require(std::string_view location) {
    AssetPtr<T> asset = Package::Default().Load<T>(location);
    if (asset) return asset;
    const Error missing("The game's content is damaged: the package lacks the font {0}", location);
    // No text could be drawn, in this frame or any later one.
    if (Engine::Exists() && Engine::Current().ExitCode() == 0) Engine::Current().Stop(missing.what());
    throw missing;
}

}  // namespace

REGISTER_ASSET(Font);

AssetPtr<Font> Font::Default() { return Require<Font>(DEFAULT_LOCATION); }

void Font::Describe(Fields& fields) { fields("faces", faces)("spriteFolder", spriteFolder)("language", language); }

const FontFace& Font::PrimaryFace() const { return Face(0); }

const FontFace* Font::FaceFor(char32_t code) const {
    for (size_t index = 0; index < faces.size(); ++index) {
        if (Face(index).Has(code)) return &Face(index);
    }
    // By now each file has been opened, so one character that none of them has costs the loading
    // of the whole list.
    return nullptr;
}

AssetPtr<Sprite> Font::InlineSprite(const std::string& name) const {
    return Package::Default().Load<Sprite>(
        Format("{0}{1}/{2}{3}", PACKAGE_ROOT, spriteFolder, name, Sprite::EXTENSION));
}

void Font::ReadAheadFor(std::string_view text) const {
    if (_isReadingAhead || _opened.size() == faces.size()) return;
    const auto isOpen = [this](char32_t code) {
        return std::ranges::any_of(_opened, [code](const AssetPtr<FontFace>& face) { return face->Has(code); });
    };
    // With nothing open yet, even plain letters would count as lacking and set off the reading of
    // all the files.
    Face(0);
    for (const char32_t code : DecodeUtf8(text)) {
        // Control characters such as line breaks need no glyph.
        if (code >= U' ' && !isOpen(code)) return ReadAhead();
    }
}

void Font::ReadAhead() const {
    // The flag is not reset, so a font asks for its files once.
    if (std::exchange(_isReadingAhead, true)) return;
    for (size_t index = _opened.size(); index < faces.size(); ++index) {
        Package::Default().Prefetch(FontFace::LocationOf(faces[index]));
    }
}

const FontFace& Font::Face(size_t index) const {
    while (_opened.size() <= index)
        _opened.push_back(Require<FontFace>(FontFace::LocationOf(At(faces, _opened.size()))));
    return *_opened[index];
}

}  // namespace hx
