#pragma once

#include <vector>

#include "engine/ecs/entity.h"

namespace hx {

class World;

/// The list of a unit's skills.
struct AbilityManagerComponent {
    struct AbilityEntityData {
        int skillUniqueId = 0;
        int level = 0;
        Entity abilityEntity;
    };

    std::vector<AbilityEntityData> abilities;
    Entity attackAbilityEntity;
    /// The skill whose cool-down the HP bar shows: the last one added, the attack aside.
    Entity cdSkillEntity;

    void AddAbility(int skillUniqueId, int level, Entity abilityEntity, bool isAttackAbility, bool isCdType);

    /// Null when the unit lacks the skill.
    Entity GetSkillEntity(int skillUniqueId) const;

    /// Swaps an active skill for the row of its next level. Does nothing when the unit lacks the skill.
    void UpdateinitiaiveSkillLevel(const World& world, int skillUniqueId, int newSkillUniqueId);

    /// Sets a passive skill's level, or raises it by one for a `targetLevel` below 1, and enables it again.
    void UpdatePassiveSkillLevel(const World& world, int skillUniqueId, int targetLevel);
};

}  // namespace hx
