/*
 * Pairs the columns of a relic with its fields, looks up its description, and turns its named
 * bonuses into battle attributes.
 */
#include "config/collection/relics_template.h"

#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {

void RelicsTemplate::BaseAttribute_::Describe(Fields& fields) {
    fields("Attribute", Attribute);
    fields("Num", Num);
}

void RelicsTemplate::Describe(Fields& fields) {
    fields("RelicsId", RelicsId);
    fields("BaseAttributes", BaseAttributes);
    fields("SkillId", SkillId);
    fields("ExEffectRule", ExEffectRule);
    fields("Desc", Desc);
}

std::string RelicsTemplateExt::DescriptionText() const { return LanguageTemplateManager::GetText(Desc); }

// Appends without clearing, so a second call on the same row would double its attributes.
void RelicsTemplateExt::OnInit() {
    for (const BaseAttribute_& bonus : BaseAttributes) {
        BattleAttribute attribute = BattleAttribute::GetAttribute(bonus.Attribute);
        // Sets the bonus on the local attribute before it is copied into the list.
        attribute.Set(static_cast<float>(bonus.Num));
        attributes.push_back(attribute);
    }
}

}  // namespace hx
