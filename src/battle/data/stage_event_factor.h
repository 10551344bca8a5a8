#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/weather/weather_type.h"
#include "battle/base/attributes/attribute_type.h"
#include "battle/base/battle_enums.h"
#include "config/battle/battle_skill_data.h"
#include "config/journey/journey_enums.h"

namespace hx {

struct StageAffixTemplate;
struct StageEventTemplateExt;

/// How the journey's affixes and the day's difficulty change a fight.
class StageEventFactor {
public:
    /// Takes the journey's weather, difficulty and affixes. Multipliers add up, so a factor is filled only once.
    void UpdateStageSuffix();
    /// Multiplies in the day's degrees for its kind of fight. Throws for a name that is no attribute.
    void Update(const StageEventTemplateExt& dayEvent);

    /// Appends the day's extra skills for that kind of monster.
    void AddMonsterPassiveSkillByRoleTypeWithDifficult(std::vector<BattleSkillData>& currentSkills,
                                                       RoleType roleType) const;

    /// What each attribute of a monster is multiplied by.
    const std::map<AttributeType, float>& MonsterBuf() const { return _monsterBuf; }

    /// These two hurry the warnings of skills; both are 0 without that affix.
    float AlertReduceSpeed = 0;
    float AlertReduceTimeAdd = 0;
    WeatherType weatherType{};
    int UnlockedAISkillLevel = 0;
    bool RangedMonsterRandomSearchEnemy = false;
    StageDifficulty difficulty{};
    /// Armour restraint applies to the monsters' hits too.
    bool EnemyAttackCanRestrain = false;
    std::vector<BattleSkillData> monsterSkills;
    std::vector<BattleSkillData> eliteSkills;
    std::vector<BattleSkillData> bossSkills;

private:
    void ApplyAffix(const StageAffixTemplate& affix);
    void Multiply(const std::string& attributeName, double factor);

    std::map<AttributeType, float> _monsterBuf;
};

}  // namespace hx
