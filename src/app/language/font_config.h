#pragma once

#include <string>
#include <vector>

#include "config/language_type.h"
#include "engine/assets/asset.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace hx {

/// The styles of lettering that every language has.
enum class FontMaterialType {
    Label7,
    Label6,
    Label5,
    Label4,
    Label3,
    Label2,
    Label1,
    Title4,
    Title3,
    Title2,
    Title1,
    Default,
    SuperTitle,
    RescueHelp,
};

/// The family of styles from which a label picks.
enum class FontType { LabelOrTitle, Default, SuperTitle, RescueHelp };

/// The font of one language, and its styles.
class LanguageFontConfig {
public:
    void Describe(Fields& fields);

    /// Loads the font and lists the styles, the first time.
    void LoadFont() const;
    /// Throws before `LoadFont`, and for a value that names no style.
    const AssetPtr<TextStyle>& GetMaterial(FontMaterialType materialType) const;
    const AssetPtr<Font>& FontRunTime() const { return _fontRunTime; }

    LanguageType languageType = LanguageType::None;
    std::string fontPath;
    /// Multiplies the character spacing of labels.
    float SpaceOffsetRate = 1;
    AssetPtr<TextStyle> Label1, Label2, Label3, Label4, Label5, Label6, Label7;
    AssetPtr<TextStyle> Title1, Title2, Title3, Title4;
    AssetPtr<TextStyle> Default, SuperTitle, RescueHelp;

private:
    /// In the order of `FontMaterialType`.
    mutable std::vector<AssetPtr<TextStyle>> _materials;
    mutable AssetPtr<Font> _fontRunTime;
};

/// The languages that have a font of their own.
class FontConfig final : public Asset {
public:
    static constexpr std::string_view KIND = "FontConfig";
    static constexpr std::string_view EXTENSION = ".asset";

    void Describe(Fields& fields);

    /// Every other language is written with the English entry, whose font falls back on faces for every script, as
    /// is a value that names no language, with a warning.
    const LanguageFontConfig& GetLanguageConfig(LanguageType languageType) const;

    LanguageFontConfig Chinese;
    LanguageFontConfig English;
    LanguageFontConfig Korean;
    /// Replaces the English entry's font for Traditional Chinese: that font draws Han characters the Japanese way.
    AssetPtr<Font> traditionalFont;
};

}  // namespace hx
