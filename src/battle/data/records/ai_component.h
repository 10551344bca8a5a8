#pragma once

#include <vector>

#include "battle/base/battle_enums.h"

namespace hx {

struct AITemplateData;

/// Where a monster stands in its AI script.
struct AIComponent {
    int AIId = -1;
    /// Counted from 1.
    int currentStep = 0;
    AIActionType currentAction{};
    /// Seconds spent in the step.
    float actionTime = 0;
    bool isSuccessWantTrigger = false;
    bool isTriggerFinished = false;
    /// How often each step was entered.
    std::vector<int> enterTimes;
    int maxStep = 0;

    /// Enters the first step. Throws for a script that the table lacks.
    void Init(int scriptId);

    const AITemplateData& templateData() const;
    int GetCurrentEnterTimes() const { return enterTimes.at(currentStep - 1); }
    void AddCurrentEnterTimes() { ++enterTimes.at(currentStep - 1); }
};

}  // namespace hx
