/*
 * Sets up an ability from its skill row and keeps a pointer to that row, which must therefore
 * outlive the ability. The owner, the queue flag and the running state are left alone, so a skill
 * can be reloaded in the middle of its run.
 */
#include "battle/data/records/skills/ability_component.h"

#include <algorithm>

#include "config/battle/execution_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/trigger_template.h"

namespace hx {

void AbilityComponent::Load(const SkillTemplateData& skillTemplateData, int level) {
    enable = true;
    skillUniqueId = skillTemplateData.SkillUniqueId;
    skillTemplateDataReference = &skillTemplateData;
    // Without trigger data the timers and the trigger type keep their previous values.
    if (skillTemplateData.hasTriggerData) {
        const TriggerTemplateData& trigger = skillTemplateData.TriggerData();
        coolDown = trigger.InitCoolDownTime;
        maxCoolDown = trigger.CoolDownTime;
        delayTime = trigger.DelayTime;
        triggerType = trigger.TriggerType;
    }
    skillLevel = level > 0 ? level : skillTemplateData.Level;
    requireTriggerQueue = std::ranges::any_of(
        skillTemplateData.ExecutionTemplateDatas,
        [](const ExecutionTemplateData* clip) { return clip->ClipType == ExecuteClipType::Animation; });
}

}  // namespace hx
