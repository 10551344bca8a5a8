/*
 * Looks up the text of a trimmed key and writes it to the label on the same object. Start adds the
 * font changer before the first fill, and later enablings fill the label again.
 */
#include "ui/framework/text/ui_localize.h"

#include "app/language/language_tools.h"
#include "app/util/extension_text.h"
#include "engine/core/text_utils.h"
#include "engine/text/world_text.h"
#include "engine/ui/text.h"
#include "ui/framework/text/rich_text_font_changer.h"

namespace hx {

REGISTER_COMPONENT(UILocalize);

void UILocalize::Describe(Fields& fields) { fields("key", key); }

void UILocalize::Start() {
    mStarted = true;
    GetObject().GetOrAddComponent<RichTextFontChanger>();
    OnLocalize();
}

void UILocalize::OnEnable() {
    // The first enabling comes before Start, which does that fill itself.
    if (mStarted) OnLocalize();
}

void UILocalize::OnLocalize() {
    key = std::string(Trim(key));
    // A blank key leaves the label's designed text alone.
    if (!key.empty()) SetValue(LanguageTools::GetText(key));
}

void UILocalize::SetValue(std::string_view text) {
    if (text.empty()) return;
    // A Text takes precedence; a WorldText is written when there is no Text.
    if (const Ref<Text> label = GetComponent<Text>()) return label->SetText(Extension::ReplaceChangeLine(text));
    if (const Ref<WorldText> label = GetComponent<WorldText>()) label->SetText(Extension::ReplaceChangeLine(text));
}

}  // namespace hx
