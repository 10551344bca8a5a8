/*
 * Starts a script at its first step and fetches the template data of the current step.
 */
#include "battle/data/records/ai_component.h"

#include "config/battle/ai_template.h"

namespace hx {

void AIComponent::Init(int scriptId) {
    AIId = scriptId;
    currentStep = 1;
    // templateData looks up by AIId and currentStep, so both must be set before this.
    currentAction = templateData().ActionType;
    actionTime = 0;
    maxStep = AITemplateManager::Instance().GetMaxStep(scriptId);
    // Must precede the count below, which indexes this vector with a bounds check.
    enterTimes.assign(maxStep, 0);
    AddCurrentEnterTimes();
}

const AITemplateData& AIComponent::templateData() const {
    return AITemplateManager::Instance().GetTemplateData(AIId, currentStep);
}

}  // namespace hx
