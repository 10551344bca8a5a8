/*
 * Loads speech bubbles and, once the rows are in, indexes their ids by scene, so that a
 * conversation can be listed without a search.
 */
#include "config/journey/dialogue_template.h"

#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {

void DialogueTemplate::Describe(Fields& fields) {
    fields("DialogueId", DialogueId);
    fields("DialogueType", DialogueType);
    fields("DialogueGroup", DialogueGroup);
    fields("DialogueLevel", DialogueLevel);
    fields("Role", Role);
    fields("Language", Language);
}

std::string DialogueTemplateExt::Dialog() const { return LanguageTemplateManager::GetText(Language); }

// Keyed by DialogueType alone, so lines of different DialogueGroup values share one list.
void DialogueTemplateManager::OnInitFinish() {
    for (const Row& line : Rows()) _dialogGroup[line.DialogueType].push_back(line.DialogueId);
}

}  // namespace hx
