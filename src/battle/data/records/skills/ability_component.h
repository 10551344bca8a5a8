#pragma once

#include "battle/data/records/skills/action_flow.h"

namespace hx {

/// The trigger state of one skill. Each skill of a unit is an entity of its own; a bullet carries its skill itself.
struct AbilityComponent {
    bool enable = false;
    /// The skill's run has begun and not yet been reset.
    bool isTriggering = false;
    /// Fire on the next update, without any check.
    bool forceTrigger = false;
    /// The skill plays an animation, so it takes turns with the owner's others.
    bool requireTriggerQueue = false;
    bool alreadyInQueue = false;
    TriggerType triggerType{};
    Entity ownerEntity;
    int skillUniqueId = 0;
    int skillLevel = 0;
    /// Seconds left. It keeps falling below 0 while the skill waits.
    float coolDown = 0;
    float maxCoolDown = 0;
    float delayTime = 0;
    const SkillTemplateData* skillTemplateDataReference = nullptr;
    Entity alertEntity;

    /// Enables the skill and restarts its timers. A level of 0 or less means the row's own. `skillTemplateData` must be
    /// a baked record.
    void Load(const SkillTemplateData& skillTemplateData, int level);

    const SkillTemplateData& skillTemplateData() const { return *skillTemplateDataReference; }
    bool IsCoolDownFinish() const { return coolDown <= 0; }
    bool IsCoolDownType() const { return triggerType == TriggerType::CoolDown; }
    /// 1 for a skill without a cool-down.
    float CdPercent() const { return maxCoolDown != 0 ? (maxCoolDown - coolDown) / maxCoolDown : 1; }
};

/// What the player aimed an active skill at, on the skill's entity from the cast on. It is a record of its own because
/// it is many times the size of the skill's, which every frame reads for every skill.
struct PlayerAim {
    ActionFlow flow;
};

}  // namespace hx
