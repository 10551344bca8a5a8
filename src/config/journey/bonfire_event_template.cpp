/*
 * Binds the columns of a bonfire choice to its fields by name. Name and Desc hold language keys,
 * which the Ext row looks up anew on each call instead of keeping the text.
 */
#include "config/journey/bonfire_event_template.h"

#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {

void BonfireEventTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Name", Name);
    fields("Desc", Desc);
    fields("GroupId", GroupId);
    fields("Type", Type);
    fields("Params1", Params1);
    fields("Params2", Params2);
    fields("BundlePath", BundlePath);
    fields("Icon", Icon);
}

std::string BonfireEventTemplateExt::Title() const { return LanguageTemplateManager::GetText(Name); }

std::string BonfireEventTemplateExt::Description() const { return LanguageTemplateManager::GetText(Desc); }

}  // namespace hx
