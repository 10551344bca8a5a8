#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"
#include "config/journey/journey_enums.h"

namespace hx {

/// An exploration question with up to three answers; an answer without a text is not offered.
struct ExploreEventTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "exploreEventsConfig";

    int Id = 0;
    int GroupId = 0;
    std::string Title;
    std::string Content;

    std::string AnswerA;
    CostType AnswerCostTypeA{};
    /// The level, the group or the id that the cost type needs.
    int AnswerCostSubTypeA = 0;
    int AnswerCostCountA = 0;
    /// The chance of success.
    int AnswerCostProbA = 0;
    int AnswerDropPoolIdA = 0;
    std::string AnswerResultA;
    /// The text for when the answer yields nothing.
    std::string AnswerNullResultA;

    std::string AnswerB;
    CostType AnswerCostTypeB{};
    int AnswerCostSubTypeB = 0;
    int AnswerCostCountB = 0;
    int AnswerCostProbB = 0;
    int AnswerDropPoolIdB = 0;
    std::string AnswerResultB;
    std::string AnswerNullResultB;

    std::string AnswerC;
    CostType AnswerCostTypeC{};
    int AnswerCostSubTypeC = 0;
    int AnswerCostCountC = 0;
    int AnswerCostProbC = 0;
    int AnswerDropPoolIdC = 0;
    std::string AnswerResultC;
    std::string AnswerNullResultC;

    void Describe(Fields& fields) override;
};

struct ExploreEventTemplateExt : ExploreEventTemplate {
    std::string TitleText() const;
    std::string ContentText() const;
    std::string AnswerAText() const;
    std::string AnswerBText() const;
    std::string AnswerCText() const;

    void OnInit() override { RequireNonNegativeId(Id); }
};

class ExploreEventTemplateManager : public ConfigSingleExtend<ExploreEventTemplateManager, ExploreEventTemplateExt> {
public:
    static constexpr std::string_view NAME = "ExploreEventTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// In file order.
    std::vector<Row*> GetByGroup(int groupId) {
        return Where([groupId](const Row& row) { return row.GroupId == groupId; });
    }
};

}  // namespace hx
