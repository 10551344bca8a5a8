#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"

namespace hx {

/// One step of a monster's script. Steps count from 1 in the order of the script's rows, whatever `Step` says.
struct AITemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "AIsConfig";

    int Id = 0;
    /// The script.
    int AIId = 0;
    int Step = 0;
    AIActionType ActionType{};
    int SkillId = 0;
    double Duration = 0;
    /// 0 for no limit.
    int MaxEnterTimes = 0;
    /// The step to jump to, and the chance of that in ten-thousandths.
    int FixedNextStepId = 0;
    int FixedNextStepProb = 0;
    /// The level that a stage affix has to unlock for this step, and the step that follows while it is locked.
    int UnlockAILevelByAffix = 0;
    int LockedNextStepId = 0;

    void Describe(Fields& fields) override;
};

struct AITemplateData {
    int Id = 0;
    int AIId = 0;
    int Step = 0;
    AIActionType ActionType{};
    int SkillId = 0;
    float Duration = 0;
    int MaxEnterTimes = 0;
    int FixedNextStepId = 0;
    int FixedNextStepProb = 0;
    int UnlockAILevelByAffix = 0;
    int LockedNextStepId = 0;

    static AITemplateData Bake(const AITemplate& row);
};

using AITemplateExt = BakedRow<AITemplate, AITemplateData>;

class AITemplateManager : public ConfigSingleExtend<AITemplateManager, AITemplateExt> {
public:
    static constexpr std::string_view NAME = "AITemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    /// Throws for a script or a step that does not exist.
    const AITemplateData& GetTemplateData(int AIId, int step) const;
    int GetMaxStep(int AIId) const;

private:
    void OnInitFinish() override;

    std::unordered_map<int, std::vector<const AITemplateData*>> _AIDict;
};

}  // namespace hx
