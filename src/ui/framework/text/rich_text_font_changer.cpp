/*
 * Picks a style from a label's font type and size, then applies the current language's font,
 * material and letter spacing. Start records the designed spacing before the first style is set,
 * and SetFontStyle scales that recorded value, so repeated calls do not compound the factor.
 */
#include "ui/framework/text/rich_text_font_changer.h"

#include <algorithm>
#include <array>

#include "app/language/language_tools.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

/// The sizes at which the next style of FontMaterialType begins.
constexpr std::array<float, 10> FONT_SIZE_LEVELS{28, 30, 36, 40, 45, 50, 55, 65, 70, 100};

}  // namespace

REGISTER_COMPONENT(RichTextFontChanger);

void RichTextFontChanger::Describe(Fields& fields) { fields("fontType", fontType)("richText", richText); }

void RichTextFontChanger::Start() {
    if (!richText) richText = GetComponent<Text>();
    if (richText) characterSpaceing = richText->CharacterSpacing();
    AutoSetFontStyle();
}

void RichTextFontChanger::AutoSetFontStyle() {
    if (richText) SetFontStyle(GetFontStyle(richText->FontSize()));
}

FontMaterialType RichTextFontChanger::GetFontStyle(float fontSize) const {
    switch (fontType) {
        case FontType::LabelOrTitle:
            // Counts the levels that are not above the size, so a size equal to a level already
            // takes the next style: 27 gives 0, 28 gives 1, 36 gives 3, and 100 or more gives 10.
            // The count is cast directly, so values 0 to 10 of FontMaterialType must stay in step
            // with FONT_SIZE_LEVELS.
            return static_cast<FontMaterialType>(std::ranges::upper_bound(FONT_SIZE_LEVELS, fontSize) -
                                                 FONT_SIZE_LEVELS.begin());
        case FontType::Default: return FontMaterialType::Default;
        case FontType::SuperTitle: return FontMaterialType::SuperTitle;
        case FontType::RescueHelp: return FontMaterialType::RescueHelp;
    }
    throw Error("RichTextFontChanger does not support this font type.");
}

// Needs a label: AutoSetFontStyle checks for one before it calls this.
void RichTextFontChanger::SetFontStyle(FontMaterialType fontMaterialType) {
    const LanguageFontConfig* fonts = LanguageTools::Instance().currentFontConfig;
    if (!fonts) throw Error("No font is loaded, so no text can change its style");
    const LanguageFontConfig& config = *fonts;
    richText->SetFont(LanguageTools::Instance().CurrentFont());
    richText->SetStyle(config.GetMaterial(fontMaterialType));
    richText->SetCharacterSpacing(config.SpaceOffsetRate * characterSpaceing);
}

}  // namespace hx
