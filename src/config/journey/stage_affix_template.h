#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"

namespace hx {

enum class StageAffixType {
    Error,
    AlertTimeReduce,
    WeatherChange,
    MonsterBuff,
    UnlockBossSkill,
    RangedMonsterRandomSearchEnemy,
    PassiveMonsterSkills,
    EnemyAttackCanRestrain
};

/// A modifier that a difficulty adds to every fight.
struct StageAffixTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "stageAffixsConfig";

    struct DifficultyDegree_ : IGeneratorObject {
        std::string Attribute;
        double Num = 0;

        void Describe(Fields& fields) override;
    };

    int ID = 0;
    std::string Desc;
    /// Decides which of the following columns count.
    StageAffixType AffixTypeId{};
    std::vector<DifficultyDegree_> DifficultyDegrees;
    std::vector<int> MonsterSkills;
    std::vector<int> EliteSkills;
    std::vector<int> BossSkills;
    /// The factor on the duration of warning markers.
    double AlertTimeReduce = 0;
    int UnlockedAISkillLevel = 0;

    void Describe(Fields& fields) override;
};

class StageAffixTemplateManager : public ConfigSingleExtend<StageAffixTemplateManager, StageAffixTemplate> {
public:
    static constexpr std::string_view NAME = "StageAffixTemplateManager";
    static int GetId(const Row& row) { return row.ID; }
};

}  // namespace hx
