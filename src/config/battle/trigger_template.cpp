/*
 * Pairs the columns of a trigger row with its fields and bakes the row into the record that is
 * read in battle. The chance of firing is a text that holds either an integer or a formula. `Bake`
 * settles which one it is and keeps the answer in a flag, and `RateAtLevel` follows that flag to
 * return the number or to evaluate the formula for a skill level.
 */
#include "config/battle/trigger_template.h"

#include "battle/base/formula/expression.h"
#include "battle/base/formula/expression_helper.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/text_utils.h"

namespace hx {

void TriggerTemplate::Describe(Fields& fields) {
    fields("TriggerId", TriggerId);
    fields("TriggerType", TriggerType);
    fields("TriggerRate", TriggerRate);
    fields("CollisionCoolDown", CollisionCoolDown);
    fields("InitCoolDownTime", InitCoolDownTime);
    fields("CoolDownTime", CoolDownTime);
    fields("DelayTime", DelayTime);
    fields("LastTriggerCD", LastTriggerCD);
    fields("ActionPointType", ActionPointType);
    fields("EnableAfterRevive", EnableAfterRevive);
    fields("CollisionFilterType", CollisionFilterType);
}

TriggerTemplateData TriggerTemplateData::Bake(const TriggerTemplate& row) {
    TriggerTemplateData data;
    data.ActionPointType = row.ActionPointType;
    data.CollisionCoolDown = static_cast<float>(row.CollisionCoolDown);
    data.CollisionFilterType = row.CollisionFilterType;
    data.InitCoolDownTime = static_cast<float>(row.InitCoolDownTime);
    data.CoolDownTime = static_cast<float>(row.CoolDownTime);
    data.DelayTime = static_cast<float>(row.DelayTime);
    data.LastTriggerCD = static_cast<float>(row.LastTriggerCD);
    data.TriggerId = row.TriggerId;
    data.TriggerType = row.TriggerType;
    data.EnableAfterRevive = row.EnableAfterRevive;

    // A text that parses as an integer needs no formula: "2500" is stored as 2500, a chance of 25
    // percent at every level.
    if (const std::optional<int> rate = ParseInt(row.TriggerRate)) {
        data.IsTriggerRateByInt = true;
        data.TriggerRate = *rate;
    } else {
        // Stops the bake, so a record whose flag is false does hold an expression for
        // `RateAtLevel` to follow.
        if (row.TriggerRate.empty()) throw Error("Trigger {0} has no TriggerRate", row.TriggerId);
        data.triggerRateExpressionReference =
            std::make_shared<Expression>(ExpressionHelper::TryEvaluate(row.TriggerRate));
    }
    return data;
}

int TriggerTemplateData::RateAtLevel(int skillLevel) const {
    if (IsTriggerRateByInt) return TriggerRate;

    // Takes one value for each parameter, in the order of `Parameters`. Both accepted names stand
    // for the skill level, so the values are all equal.
    FixedList<double, MAX_BAKED_LIST_SIZE> values;
    for (const auto& parameter : TriggerRateExpression().Parameters) {
        if (parameter.Name != "skillLevel" && parameter.Name != "SkillLevel") {
            throw Error("CanTriggerByRate DealExpression Error, expressionParameter.Key: {0}", parameter.Name);
        }
        values.push_back(skillLevel);
    }
    return ToInt(TriggerRateExpression().GetValue(values));
}

}  // namespace hx
