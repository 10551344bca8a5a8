#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/base/singleton.h"
#include "app/language/font_config.h"

namespace hx {

class Sprite;

/// Gives views their texts and fonts in the player's language. Its first use must follow `Me::InitMe`.
class LanguageTools final : public Singleton<LanguageTools> {
public:
    static constexpr const char* FONT_CONFIG_PATH = "Assets/Package/Font/FontConfig.asset";

    /// The text with {0}, {1}, ... filled in, or the id itself when the table lacks it. An empty id is logged.
    static std::string GetText(std::string_view id, const std::vector<std::string>& args = {});
    /// The current language's version of a picture, else the common one; null, with an error logged, without either.
    AssetPtr<Sprite> GetSprite(std::string_view spriteRootName) const;

    /// The language that a new player starts in, for a device locale such as "ko_KR" or "zh-Hans".
    static hx::LanguageType GetLanguageType(std::string_view systemLanguage);
    static hx::LanguageType GetDeviceLanguageType();

    /// Takes up `Me::Language` and loads its font. The player's record, which it reads, defines it.
    void ResetFontAsset();
    hx::LanguageType LanguageType() const { return _languageType; }
    /// Whether the language's lines run from right to left, so that rows of the layout should too.
    bool ReadsRightToLeft() const { return _languageType == hx::LanguageType::Arabic; }
    /// The font that draws Han characters as the readers of the language expect them.
    const AssetPtr<Font>& CurrentFont() const;

    AssetPtr<FontConfig> fontConfig;
    /// An entry of `fontConfig`, which this service keeps alive.
    const LanguageFontConfig* currentFontConfig = nullptr;

protected:
    void Init() override { ResetFontAsset(); }

private:
    /// Those of the current font that its texts need.
    void ReadAheadFaces() const;

    hx::LanguageType _languageType = hx::LanguageType::None;
};

}  // namespace hx
