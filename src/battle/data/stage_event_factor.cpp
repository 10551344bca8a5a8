/*
 * Gathers what makes the monsters of a fight differ from their base values. UpdateStageSuffix
 * reads the journey from the player's record and applies its affixes one by one, which sets public
 * fields, fills the skill lists or scales attributes. Update scales attributes by the day's
 * degrees through the same Multiply, so the factors of both end up in one map. Monsters receive
 * the gathered skills through AddMonsterPassiveSkillByRoleTypeWithDifficult.
 */
#include "battle/data/stage_event_factor.h"

#include "config/battle/battle_attribute_template.h"
#include "config/battle/skill_template.h"
#include "config/journey/stage_affix_template.h"
#include "config/journey/stage_event_template.h"
#include "player/me.h"

namespace hx {
namespace {

BattleSkillData GetSkillData(int skillUniqueId) {
    return {skillUniqueId, SkillTemplateManager::Instance().Require(skillUniqueId).Level};
}

void AddMonsterSkills(const std::vector<int>& skillIds, std::vector<BattleSkillData>& targetList) {
    for (const int id : skillIds) targetList.push_back(GetSkillData(id));
}

}  // namespace

void StageEventFactor::UpdateStageSuffix() {
    const Me& me = Me::Instance();
    weatherType = me.Player->weatherType;
    difficulty = me.GetCurStage()->CurrentDifficulty();
    // These flags and lists start afresh, because affixes only switch the flags on and append to
    // the lists. The multipliers, alert values and unlocked skill level are not reset here.
    RangedMonsterRandomSearchEnemy = false;
    EnemyAttackCanRestrain = false;
    monsterSkills.clear();
    eliteSkills.clear();
    bossSkills.clear();
    for (const int id : *me.Player->stageAffixIds) ApplyAffix(StageAffixTemplateManager::Instance().Require(id));
}

void StageEventFactor::ApplyAffix(const StageAffixTemplate& affix) {
    switch (affix.AffixTypeId) {
        case StageAffixType::AlertTimeReduce:
            AlertReduceSpeed = static_cast<float>(affix.AlertTimeReduce);
            // The relative change in duration at that speed: a speed of 1.25 gives 1 / 1.25 - 1 =
            // -0.2, a fifth less time.
            AlertReduceTimeAdd = 1 / AlertReduceSpeed - 1;
            break;
        case StageAffixType::MonsterBuff:
            for (const auto& degree : affix.DifficultyDegrees) Multiply(degree.Attribute, degree.Num);
            break;
        // With several such affixes the last one wins.
        case StageAffixType::UnlockBossSkill: UnlockedAISkillLevel = affix.UnlockedAISkillLevel; break;
        case StageAffixType::RangedMonsterRandomSearchEnemy: RangedMonsterRandomSearchEnemy = true; break;
        case StageAffixType::PassiveMonsterSkills:
            // Several such affixes add up, and a skill that two of them name is listed twice.
            AddMonsterSkills(affix.MonsterSkills, monsterSkills);
            AddMonsterSkills(affix.EliteSkills, eliteSkills);
            AddMonsterSkills(affix.BossSkills, bossSkills);
            break;
        case StageAffixType::EnemyAttackCanRestrain: EnemyAttackCanRestrain = true; break;
        case StageAffixType::WeatherChange:  // drawn into the player's record when the journey began
        case StageAffixType::Error: break;
    }
}

void StageEventFactor::Update(const StageEventTemplateExt& dayEvent) {
    // Only the list that matches the day's kind of fight is read; a Default day changes nothing.
    switch (dayEvent.BattleEventType) {
        case BattleEventType::Normal:
            for (const auto& degree : dayEvent.DifficultyDegrees) Multiply(degree.Attribute, degree.Num);
            break;
        case BattleEventType::Elite:
            for (const auto& degree : dayEvent.DifficultyDegreeElites) Multiply(degree.AttributeElite, degree.Num);
            break;
        case BattleEventType::Boss:
            for (const auto& degree : dayEvent.DifficultyDegreeBosss) Multiply(degree.AttributeBoss, degree.Num);
            break;
        case BattleEventType::Default: break;
    }
}

void StageEventFactor::Multiply(const std::string& attributeName, double factor) {
    // The name is resolved before the map is touched, so an unknown one leaves no entry behind.
    const AttributeType type = BattleAttributeTemplateManager::Instance().GetAttributeType(attributeName);
    // A first factor starts from 1 and later ones compound: 1.5 and then 2 give 3. An attribute
    // that nothing scales has no entry, so readers must treat a missing one as 1.
    _monsterBuf.try_emplace(type, 1.f).first->second *= static_cast<float>(factor);
}

void StageEventFactor::AddMonsterPassiveSkillByRoleTypeWithDifficult(std::vector<BattleSkillData>& currentSkills,
                                                                     RoleType roleType) const {
    const auto append = [&currentSkills](const std::vector<BattleSkillData>& skills) {
        currentSkills.insert(currentSkills.end(), skills.begin(), skills.end());
    };
    // Other roles get nothing, and skills already in the list stay in front.
    if (roleType == RoleType::MonsterNormal) append(monsterSkills);
    if (roleType == RoleType::MonsterElite) append(eliteSkills);
    if (roleType == RoleType::MonsterBoss) append(bossSkills);
}

}  // namespace hx
