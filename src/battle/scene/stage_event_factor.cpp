/*
 * Appends the stored skills for a monster's rank to the caller's list. Entries already there stay
 * in front, repeats are not filtered out, and role types other than the three ranks add nothing.
 */
#include "battle/scene/stage_event_factor.h"

namespace hx {

void StageEventFactor::AddMonsterPassiveSkillByRoleTypeWithDifficult(std::vector<BattleSkillData>& currentSkills,
                                                                     RoleType roleType) const {
    const auto append = [&currentSkills](const std::vector<BattleSkillData>& skills) {
        currentSkills.insert(currentSkills.end(), skills.begin(), skills.end());
    };
    if (roleType == RoleType::MonsterNormal) append(monsterSkills);
    if (roleType == RoleType::MonsterElite) append(eliteSkills);
    if (roleType == RoleType::MonsterBoss) append(bossSkills);
}

}  // namespace hx
