/*
 * Pairs the columns of a hero level with its fields, resolves its attribute names to types, and
 * finds the row for a level or for an amount of experience. Both searches rely on the order of the
 * rows.
 */
#include "config/collection/hero_level_template.h"

#include <algorithm>
#include <utility>

#include "config/battle/battle_attribute_template.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {

void HeroLevelTemplate::HeroLevelAttribute_::Describe(Fields& fields) {
    fields("AttributeId", AttributeId);
    fields("Num", Num);
}

void HeroLevelTemplate::HeroLevelAttribute11_::Describe(Fields& fields) {
    fields("AttributeId1", AttributeId1);
    fields("Num1", Num1);
}

void HeroLevelTemplate::Describe(Fields& fields) {
    fields("Level", Level);
    fields("NextLevelExp", NextLevelExp);
    fields("LastLevelExp", LastLevelExp);
    fields("HeroLevelAttributes", HeroLevelAttributes);
    fields("HeroLevelAttribute11s", HeroLevelAttribute11s);
}

void HeroLevelTemplateExt::OnInit() {
    for (const HeroLevelAttribute_& gain : HeroLevelAttributes) {
        // Looks into the battle attribute table, which therefore has to be ready before these rows
        // are initialised.
        const AttributeType type = BattleAttributeTemplateManager::Instance().GetAttributeType(gain.AttributeId);
        attributes.push_back({type, static_cast<float>(gain.Num)});
    }
}

HeroLevelTemplateExt* HeroLevelTemplateManager::GetConfigByLevel(int level) {
    const std::span<Row> levels = Rows();
    // Level 1 is at index 0. `std::cmp_less_equal` compares the signed level with the unsigned
    // size without converting either.
    return level >= 1 && std::cmp_less_equal(level, levels.size()) ? &levels[level - 1] : nullptr;
}

HeroLevelTemplateExt* HeroLevelTemplateManager::GetConfigByExp(int exp) {
    const std::span<Row> levels = Rows();
    if (!levels.empty() && exp == 0) return &levels.front();
    if (!levels.empty() && exp >= levels.back().NextLevelExp) return &levels.back();

    // Finds the first row whose end lies above the experience, so the ends must ascend. With ends
    // at 100 and 250, 99 gives the first row and 100 the second.
    const auto level = std::ranges::upper_bound(levels, exp, {}, &Row::NextLevelExp);
    // Reached by an empty table, by negative experience below the first row's start, and by a gap
    // between two rows.
    if (level == levels.end() || exp < level->LastLevelExp) throw Error("GetLevelByExp Fail exp: {0}", exp);
    return &*level;
}

}  // namespace hx
