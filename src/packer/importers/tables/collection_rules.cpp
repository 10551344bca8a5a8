/*
 * Reads the loaded item, equipment, hero level and partner tables through their managers and
 * states what must hold within and between them. CheckCollectionTables is the way in: it first
 * asks for the resource items, then sends items and equipment row by row to their checks, and ends
 * with the checks that follow a table as a whole. Nothing is changed in the tables. Each
 * expectation is tied to a table name and id through the TableRules that the caller passes in.
 */
#include "config/all_tables.h"
#include "packer/importers/tables/table_rules.h"

namespace hx {
namespace {

/// The ids below it are the resources, and in a list of opened packages they are counts.
constexpr int FIRST_RELIC_ID = 6;
constexpr size_t SHOWN_LEVEL_GAINS = 2;

void CheckItem(const TableRules::Row& row, const ItemTemplate& item) {
    const size_t qualities = ConstantTemplateManager::Template().EquipColorByQualitys.size();
    // Quality is an index into the colours, so with five colours 0 to 4 pass. The test against 0
    // is needed because cmp_less compares by value and would accept -1.
    row.Expect(item.Quality >= 0 && std::cmp_less(item.Quality, qualities),
               "the constant table has no colour for this Quality");
    // Comparing the two truths works both ways: a currency with id 6 fails, and so does a relic
    // with id 5.
    row.Expect((item.Type == ItemType::Currency) == (item.Id < FIRST_RELIC_ID),
               "the items 1 to 5, and no others, are currencies");
    switch (item.Type) {
        case ItemType::Currency: return;
        case ItemType::InBattleItem:
            return row.Expect(item.BattleItemId == item.Id && RelicsTemplateManager::Instance().IsExists(item.Id),
                              "a relic has one id in Item, BattleItem and Relics");
        case ItemType::Equip: return row.Expect(item.EquipId == item.Id, "equipment has one id in Item and Equip");
        case ItemType::Partner: return row.Expect(item.RoleId != 0, "a card needs a RoleId");
        case ItemType::PackageRelics:
        case ItemType::PackageCurrency: return row.Expect(item.DropId != 0, "a package needs a DropId");
        default: return row.Expect(false, "an item needs a Type");
    }
}

void CheckEquipment(const TableRules::Row& row, const EquipTemplate& piece) {
    const EquipSkillTemplate* extras = EquipSkillTemplateManager::Instance().Get(piece.EquipSkillId);
    row.Expect(ItemTemplateManager::Instance().IsExists(piece.Id), "equipment needs an item with its id");
    row.Expect(extras && piece.BasicId != 0, "equipment needs a BasicId and an EquipSkillId");
    if (piece.Type == EquipType::Weapon) {
        const auto weapon = static_cast<WeaponType>(piece.SubType);
        row.Expect(weapon >= WeaponType::Sword && weapon <= WeaponType::Bow, "a weapon's SubType is its weapon type");
        // This tests extras again, so a missing skill row is not read even though the check goes
        // on after the expectation above.
        row.Expect(extras && !extras->SkillBoxs.empty(), "a weapon needs a skill box");
    } else {
        row.Expect(piece.Type == EquipType::Armor && piece.DefFeatures != ArmorType::Error,
                   "what is not a weapon is an armour with DefFeatures");
    }
}

void CheckHeroLevels(TableRules& rules) {
    // The loop below says nothing about an empty table, so level 1 is asked for by itself.
    rules.ExpectRows<HeroLevelTemplateManager>("HeroLevel", {1});
    int expectedLevel = 1;
    int expectedExp = 0;
    for (const HeroLevelTemplate& level : HeroLevelTemplateManager::Instance().Rows()) {
        const auto row = rules.For("HeroLevel", level.Level);
        row.Expect(level.Level == expectedLevel++, "levels run from 1 without gaps");
        // With rows that span 0 to 100 and 100 to 250 the second passes, while one that began at
        // 120 would fail. The strict comparison also refuses a level that takes no experience.
        row.Expect(level.LastLevelExp == expectedExp && level.NextLevelExp > expectedExp,
                   "a level begins where the one before it ends");
        row.Expect(level.HeroLevelAttribute11s.size() == SHOWN_LEVEL_GAINS, "a level shows two gains");
        expectedExp = level.NextLevelExp;
    }
}

void CheckPartnerGroups(TableRules& rules) {
    const auto roles = RoleTemplateManager::Instance().Rows();
    for (const int id : ConstantTemplateManager::Template().Partner_RoleGroups) {
        rules.For("Group", id)
            .Expect(std::ranges::count(roles, id, &RoleTemplate::GroupId) > 0, "a partner group needs a role");
        // MaxLv is included, so a group with MaxLv 3 needs the price rows 1, 2 and 3. The rows are
        // found by level alone, so groups share them.
        for (int level = 1; level <= GroupTemplateManager::Instance().Require(id).MaxLv; ++level) {
            rules.ExpectRows<RoleUpdatePricesTemplateManager>("RoleUpdatePrices", {level});
        }
    }
}

}  // namespace

void CheckCollectionTables(TableRules& rules) {
    // CheckItem sees the rows that exist, so a missing resource has to be looked for by id.
    for (int resource = 1; resource < FIRST_RELIC_ID; ++resource)
        rules.ExpectRows<ItemTemplateManager>("Item", {resource});
    for (const auto& item : ItemTemplateManager::Instance().Rows()) CheckItem(rules.For("Item", item.Id), item);
    for (const auto& piece : EquipTemplateManager::Instance().Rows())
        CheckEquipment(rules.For("Equip", piece.Id), piece);
    for (const auto& attribute : EquipAttributeTemplateManager::Instance().Rows()) {
        rules.For("EquipAttribute", attribute.Id).Expect(attribute.Nums.size() == 2, "Nums is the two ends of a range");
    }
    CheckHeroLevels(rules);
    CheckPartnerGroups(rules);
}

}  // namespace hx
