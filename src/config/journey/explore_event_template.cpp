/*
 * Binds an exploration question and its three answers to flat columns, and looks up the texts for
 * display. The answers share one layout of eight columns, told apart by the suffix A, B or C, so a
 * new answer column has to be added three times.
 */
#include "config/journey/explore_event_template.h"

#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {

void ExploreEventTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("GroupId", GroupId);
    fields("Title", Title);
    fields("Content", Content);
    fields("AnswerA", AnswerA);
    fields("AnswerCostTypeA", AnswerCostTypeA);
    // Read according to the cost type: a level for PartnerWithBelowLevel, a group for
    // PartnerFixedGroup, an id for PartnerFixedId.
    fields("AnswerCostSubTypeA", AnswerCostSubTypeA);
    fields("AnswerCostCountA", AnswerCostCountA);
    fields("AnswerCostProbA", AnswerCostProbA);
    fields("AnswerDropPoolIdA", AnswerDropPoolIdA);
    fields("AnswerResultA", AnswerResultA);
    fields("AnswerNullResultA", AnswerNullResultA);
    fields("AnswerB", AnswerB);
    fields("AnswerCostTypeB", AnswerCostTypeB);
    fields("AnswerCostSubTypeB", AnswerCostSubTypeB);
    fields("AnswerCostCountB", AnswerCostCountB);
    fields("AnswerCostProbB", AnswerCostProbB);
    fields("AnswerDropPoolIdB", AnswerDropPoolIdB);
    fields("AnswerResultB", AnswerResultB);
    fields("AnswerNullResultB", AnswerNullResultB);
    fields("AnswerC", AnswerC);
    fields("AnswerCostTypeC", AnswerCostTypeC);
    fields("AnswerCostSubTypeC", AnswerCostSubTypeC);
    fields("AnswerCostCountC", AnswerCostCountC);
    fields("AnswerCostProbC", AnswerCostProbC);
    fields("AnswerDropPoolIdC", AnswerDropPoolIdC);
    fields("AnswerResultC", AnswerResultC);
    fields("AnswerNullResultC", AnswerNullResultC);
}

// The fields keep the language keys and each call looks the text up again. AnswerResult and
// AnswerNullResult have no such method in this type, so reading them gives the stored string.
std::string ExploreEventTemplateExt::TitleText() const { return LanguageTemplateManager::GetText(Title); }

std::string ExploreEventTemplateExt::ContentText() const { return LanguageTemplateManager::GetText(Content); }

std::string ExploreEventTemplateExt::AnswerAText() const { return LanguageTemplateManager::GetText(AnswerA); }

std::string ExploreEventTemplateExt::AnswerBText() const { return LanguageTemplateManager::GetText(AnswerB); }

std::string ExploreEventTemplateExt::AnswerCText() const { return LanguageTemplateManager::GetText(AnswerC); }

}  // namespace hx
