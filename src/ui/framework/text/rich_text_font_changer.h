#pragma once

#include "app/language/font_config.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Text;

/// Gives a label the font of the player's language, in the style that suits its size and kind.
class RichTextFontChanger final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void AutoSetFontStyle();
    /// Throws for a font type that has no style.
    FontMaterialType GetFontStyle(float fontSize) const;
    void SetFontStyle(FontMaterialType fontMaterialType);

    FontType fontType = FontType::LabelOrTitle;

protected:
    void Start() override;

private:
    /// The label on the same object, unless the template names another.
    Ref<Text> richText;
    /// As designed, before the language's factor.
    float characterSpaceing = 0;
};

}  // namespace hx
