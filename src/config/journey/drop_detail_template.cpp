/*
 * Loads the weighted entries of drop pools, checks them and groups them by pool for the drop rows
 * to draw from. Weight formulas are parsed once per row and evaluated for a difficulty on request.
 */
#include "config/journey/drop_detail_template.h"

#include "battle/base/formula/expression.h"
#include "battle/base/formula/expression_helper.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace hx {

void DropDetailTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("DetailId", DetailId);
    fields("ItemId", ItemId);
    fields("StackSize", StackSize);
    fields("Nums", Nums);
    fields("Prob", Prob);
    fields("ExpressionProbAdd", ExpressionProbAdd);
    fields("NoDropAddProb", NoDropAddProb);
    fields("RequireDifficuty", RequireDifficuty);
    fields("Param2", Param2);
    fields("Param3", Param3);
    fields("Param4", Param4);
    fields("Param5", Param5);
}

void DropDetailTemplateExt::OnInit() {
    hasExpressionProbAddWeight = !ExpressionProbAdd.empty();
    if (hasExpressionProbAddWeight) {
        expressionProbAddWeight = std::make_shared<Expression>(ExpressionHelper::TryEvaluate(ExpressionProbAdd));
    }
    // The drop roll reads Nums[0] and Nums[1] without a check of its own.
    if (Nums.size() != 2) throw Error("DropDetailTemplateManager DropDetail配置错误，Num填得不对 , id: {0}", Id);
    // The roll divides by StackSize to count piles.
    if (StackSize < 1) throw Error("DropDetail {0}: StackSize must be at least 1", Id);
}

int DropDetailTemplateExt::DealExpression(StageDifficulty difficulty) const {
    if (!hasExpressionProbAddWeight) return 0;
    std::vector<double> values;
    for (const auto& parameter : expressionProbAddWeight->Parameters) {
        // Any other parameter name has no value to offer here, so it throws. The enum's number
        // goes in, so Hell counts as 4.
        if (parameter.Name != "difficulty")
            throw Error("DealExpression Error, expressionParameter.Key: {0}", parameter.Name);
        values.push_back(static_cast<double>(difficulty));
    }
    return ToInt(expressionProbAddWeight->GetValue(values));
}

void DropDetailTemplateManager::OnInitFinish() {
    // The index points into the manager's rows, so they must not move after this.
    for (Row& entry : Rows()) _dropDetailList[entry.DetailId].push_back(&entry);
}

const std::vector<DropDetailTemplateExt*>& DropDetailTemplateManager::GetDropDetail(int detailId) const {
    const auto pool = _dropDetailList.find(detailId);
    // A lookup that inserted would turn an unknown pool into an empty one; this way a returned
    // pool has at least one entry.
    if (pool == _dropDetailList.end())
        throw Error("DropDetailTemplateManager can't find dropDetail, detailId: {0}", detailId);
    return pool->second;
}

}  // namespace hx
