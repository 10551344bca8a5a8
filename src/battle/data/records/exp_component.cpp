/*
 * Takes the level and both of its thresholds from one table row, so that they always match the
 * total.
 */
#include "battle/data/records/exp_component.h"

#include "config/collection/hero_level_template.h"
#include "engine/core/math.h"

namespace hx {

void ExpComponent::SetExp(int totalExp) {
    const HeroLevelTemplate& row = *HeroLevelTemplateManager::Instance().GetConfigByExp(totalExp);
    exp = totalExp;
    level = row.Level;
    lastLevelExp = row.LastLevelExp;
    nextLevelExp = row.NextLevelExp;
}

int ExpComponent::AddExp(int expAdd) {
    // Adding as double keeps the sum from overflowing int.
    exp = ToInt(static_cast<double>(exp) + expAdd);
    if (exp < nextLevelExp) return 0;
    const int oldLevel = level;
    SetExp(exp);
    // One gain can cross several levels: from 3 to 5 returns 2.
    return level - oldLevel;
}

}  // namespace hx
