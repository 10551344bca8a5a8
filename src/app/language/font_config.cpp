/*
 * Lists the serialized fields of the font settings, picks a language's entry and loads its font
 * and styles on demand. Both are cached in mutable members, so `LoadFont` works on the const
 * entries that `GetLanguageConfig` returns.
 */
#include "app/language/font_config.h"

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<FontConfig>();

}  // namespace

REGISTER_ASSET(FontConfig);

void LanguageFontConfig::Describe(Fields& fields) {
    fields("languageType", languageType)("fontPath", fontPath)("SpaceOffsetRate", SpaceOffsetRate);
    fields("Label1", Label1)("Label2", Label2)("Label3", Label3)("Label4", Label4);
    fields("Label5", Label5)("Label6", Label6)("Label7", Label7);
    fields("Title1", Title1)("Title2", Title2)("Title3", Title3)("Title4", Title4);
    fields("Default", Default)("SuperTitle", SuperTitle)("RescueHelp", RescueHelp);
}

void LanguageFontConfig::LoadFont() const {
    if (!_fontRunTime) _fontRunTime = AssetManager::Instance().LoadAssetSyncAsType<Font>(fontPath);
    // Thrown before the styles are listed, so a failed load leaves the font empty and the next
    // call tries again.
    if (!_fontRunTime) throw Error("There is no font at {0}", fontPath);
    if (!_materials.empty()) return;
    // Must keep the order of `FontMaterialType`, because `GetMaterial` uses the enum's number as
    // the index: `Label7` is 0, `Title4` is 7 and `RescueHelp` is 13.
    _materials = {Label7, Label6, Label5, Label4, Label3,  Label2,     Label1,
                  Title4, Title3, Title2, Title1, Default, SuperTitle, RescueHelp};
}

const AssetPtr<TextStyle>& LanguageFontConfig::GetMaterial(FontMaterialType materialType) const {
    return At(_materials, static_cast<int>(materialType));
}

void FontConfig::Describe(Fields& fields) {
    fields("Chinese", Chinese)("English", English)("Korean", Korean)("traditionalFont", traditionalFont);
}

const LanguageFontConfig& FontConfig::GetLanguageConfig(LanguageType languageType) const {
    switch (languageType) {
        case LanguageType::Chinese: return Chinese;
        case LanguageType::Korean: return Korean;
        default: break;
    }
    // Languages without an entry of their own get English quietly; only a number outside `None` to
    // `END` is logged. This relies on those two being the ends of the enum.
    const bool isLanguage = languageType >= LanguageType::None && languageType <= LanguageType::END;
    if (!isLanguage) LOG.WarnFormat("Language Config not found: {0}", languageType);
    return English;
}

}  // namespace hx
