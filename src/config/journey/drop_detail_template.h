#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/config_single.h"
#include "config/journey/journey_enums.h"

namespace hx {

class Expression;

/// A weighted entry of a drop pool.
struct DropDetailTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "dropDetailsConfig";

    /// Also the key of the entry's pity counter in the player record.
    int Id = 0;
    /// The pool.
    int DetailId = 0;
    int ItemId = 0;
    /// Items to a pile.
    int StackSize = 0;
    /// The lowest and the highest count.
    std::vector<int> Nums;
    /// The base weight.
    int Prob = 0;
    /// A formula over `difficulty` that adds to the weight.
    std::string ExpressionProbAdd;
    /// The pity bonus: weight gained each time a roll chooses another entry.
    int NoDropAddProb = 0;
    StageDifficulty RequireDifficuty{};
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    int Param5 = 0;

    void Describe(Fields& fields) override;
};

struct DropDetailTemplateExt : DropDetailTemplate {
    bool hasExpressionProbAddWeight = false;
    std::shared_ptr<const Expression> expressionProbAddWeight;

    /// The value of the weight formula.
    int DealExpression(StageDifficulty difficulty) const;

    void OnInit() override;
};

class DropDetailTemplateManager : public ConfigSingleExtend<DropDetailTemplateManager, DropDetailTemplateExt> {
public:
    static constexpr std::string_view NAME = "DropDetailTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// The entries of a pool in file order; throws when there are none.
    const std::vector<Row*>& GetDropDetail(int detailId) const;

private:
    void OnInitFinish() override;

    std::unordered_map<int, std::vector<Row*>> _dropDetailList;
};

}  // namespace hx
