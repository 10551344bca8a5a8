/*
 * Reads the steps of monster scripts, bakes them into the form used in battle and groups them by
 * script. The groups are filled when the table has finished loading and hold pointers to the baked
 * data of its rows, so those rows must not move while the manager is in use.
 */
#include "config/battle/ai_template.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {

void AITemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("AIId", AIId);
    fields("Step", Step);
    fields("ActionType", ActionType);
    fields("SkillId", SkillId);
    fields("Duration", Duration);
    fields("MaxEnterTimes", MaxEnterTimes);
    fields("FixedNextStepId", FixedNextStepId);
    fields("FixedNextStepProb", FixedNextStepProb);
    fields("UnlockAILevelByAffix", UnlockAILevelByAffix);
    fields("LockedNextStepId", LockedNextStepId);
}

AITemplateData AITemplateData::Bake(const AITemplate& row) {
    AITemplateData data;
    data.Id = row.Id;
    data.AIId = row.AIId;
    data.Step = row.Step;
    data.ActionType = row.ActionType;
    data.SkillId = row.SkillId;
    data.Duration = static_cast<float>(row.Duration);
    data.MaxEnterTimes = row.MaxEnterTimes;
    data.FixedNextStepId = row.FixedNextStepId;
    data.FixedNextStepProb = row.FixedNextStepProb;
    data.UnlockAILevelByAffix = row.UnlockAILevelByAffix;
    data.LockedNextStepId = row.LockedNextStepId;
    return data;
}

void AITemplateManager::OnInitFinish() {
    // Steps are appended in table order. If the rows of a script carry the steps 1, 3 and 4,
    // lookups find them as 1, 2 and 3.
    for (Row& step : Rows()) _AIDict[step.AIId].push_back(&step.GetData());
}

const AITemplateData& AITemplateManager::GetTemplateData(int AIId, int step) const {
    const auto script = _AIDict.find(AIId);
    if (script == _AIDict.end()) throw Error("AITemplateManager 找不到AIId: {0}, step: {1}", AIId, step);
    // A script of three rows accepts steps 1 to 3, while 0 and 4 throw. `std::cmp_greater`
    // compares the signed step with the unsigned size without converting either.
    if (step < 1 || std::cmp_greater(step, script->second.size()))
        throw Error("AI script {0} has no step {1}", AIId, step);
    return *script->second[step - 1];
}

// The result is also the last step that `GetTemplateData` accepts. It is at least 1, since a
// script enters the map with its first row.
int AITemplateManager::GetMaxStep(int AIId) const {
    const auto script = _AIDict.find(AIId);
    if (script == _AIDict.end()) throw Error("AITemplateManager 找不到AIId: {0}", AIId);
    return static_cast<int>(script->second.size());
}

}  // namespace hx
