/*
 * Loads the damage factors by armour type and spreads them into two tables of BattleDefine, one
 * with the factor and one with its counter grade. Both are shared static state indexed by damage
 * type and then armour type, and they hold these values only once OnInitFinish has run.
 */
#include "config/battle/dam_restrain_template.h"

#include <array>

#include "battle/base/battle_define.h"
#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {
namespace {

// Single precision puts both a little below the round value, so a table's 1.9 and 1.4 always reach them.
constexpr float HUGE_COUNTER_RATE = 1.9f;
constexpr float LITTLE_COUNTER_RATE = 1.4f;

}  // namespace

void DamRestrainTemplate::Describe(Fields& fields) {
    fields("DamType", DamType);
    fields("IconPath", IconPath);
    fields("Language", Language);
    fields("NoArmorDamRate", NoArmorDamRate);
    fields("ClothArmorDamRate", ClothArmorDamRate);
    fields("LeatherArmorDamRate", LeatherArmorDamRate);
    fields("LightArmorDamRate", LightArmorDamRate);
    fields("HeavyArmorDamRate", HeavyArmorDamRate);
    fields("PlateArmorDamRate", PlateArmorDamRate);
}

// Asks the language table on each call and keeps no copy of the text.
std::string DamRestrainTemplateExt::Title() const { return LanguageTemplateManager::GetText(Language); }

// Tests the higher bound first, since a rate that reaches it also reaches the lower one. A rate of
// 2.0 is Huge, 1.5 is Little, and 1.0 or 0.5 is Normal.
HurtDamageCounterType DamResTrainTemplateManager::GetCounterType(double rate) {
    if (rate >= HUGE_COUNTER_RATE) return HurtDamageCounterType::Huge;
    return rate >= LITTLE_COUNTER_RATE ? HurtDamageCounterType::Little : HurtDamageCounterType::Normal;
}

void DamResTrainTemplateManager::OnInitFinish() {
    // Starts at 1, so index 0 of both tables is not written. Each type below END needs its row.
    for (int damage = 1; damage < static_cast<int>(DamageType::END); ++damage) {
        const Row& row = Require(static_cast<DamageType>(damage));
        // The position in this list is the armour index, so the order must match the armour type's
        // numbering. Index 0 has no column and gets a factor of 0, which is graded Normal.
        const std::array rateByArmor = {0.0,
                                        row.NoArmorDamRate,
                                        row.ClothArmorDamRate,
                                        row.LeatherArmorDamRate,
                                        row.LightArmorDamRate,
                                        row.HeavyArmorDamRate,
                                        row.PlateArmorDamRate};
        for (size_t armor = 0; armor < rateByArmor.size(); ++armor) {
            BattleDefine::ArmorDamageReduction[damage][armor] = static_cast<float>(rateByArmor[armor]);
            BattleDefine::ArmorDamageCounterType[damage][armor] = GetCounterType(rateByArmor[armor]);
        }
    }
}

}  // namespace hx
