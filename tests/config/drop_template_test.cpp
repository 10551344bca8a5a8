/*
 * Checks how a drop group turns weights, difficulty and pity into items, how a fake drop swaps
 * them for others of the same kind, and which rows are refused. The fixture gives the current
 * player an empty bag, card list and pity store and loads a few items; each test then loads its
 * own drop tables. Rolls take their numbers from one seeded generator that moves on from roll to
 * roll, so exact results depend on the number and order of draws.
 */
#include "config/journey/drop_template.h"

#include "battle/base/fixed_random.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "config/config_loader.h"
#include "config/journey/drop_detail_template.h"
#include "config/rows_from_yaml.h"
#include "player/me.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DropTest : public EngineTest {
protected:
    DropTest() {
        player->NoDropProb.emplace();
        player->cards = std::make_shared<ObservableList<CardPtr>>();
        player->backpackRemains = std::make_shared<BackpackInfo<ItemInfo>>();
        Me::Instance().Player = player;
        // Items 21 to 24 point to the battle items of the same numbers. 24 is the only one that is
        // not a relic, which shows that a substitute must match in type.
        LoadYaml<BattleItemTemplateManager>(
            "[{Id: 21, Type: Relic}, {Id: 22, Type: Relic}, {Id: 23, Type: Relic}, {Id: 24, Type: Consumable}]");
        LoadYaml<ItemTemplateManager>(R"(
            - {Id: 11, Type: Currency}
            - {Id: 12, Type: Currency}
            - {Id: 13, Type: Equip}
            - {Id: 21, Type: InBattleItem, BattleItemId: 21}
            - {Id: 22, Type: InBattleItem, BattleItemId: 22}
            - {Id: 23, Type: InBattleItem, BattleItemId: 23}
            - {Id: 24, Type: InBattleItem, BattleItemId: 24}
            - {Id: 31, Type: Partner, RoleId: 301}
            - {Id: 32, Type: Partner, RoleId: 302})");
    }
    ~DropTest() override { ConfigLoader::ResetConfigManagers(); }

    // The entries go first, because loading the rows looks up their detail ids and throws when one
    // is missing. A second call replaces the tables of the first.
    static void LoadDrops(const std::string& entries, const std::string& rows) {
        LoadYaml<DropDetailTemplateManager>(entries);
        LoadYaml<DropTemplateManager>(rows);
    }

    static std::vector<int> IdsOf(const std::vector<DropItemData>& results) {
        std::vector<int> ids;
        for (const DropItemData& result : results) ids.push_back(result.itemId);
        return ids;
    }

    // Rolls group 1. The generator is not reset, so repeated calls give different results in a
    // fixed sequence.
    std::vector<DropItemData> Roll(StageDifficulty difficulty = StageDifficulty::Simple) {
        return DropTemplateManager::Instance().Drop(1, random, difficulty);
    }
    std::vector<int> FakeRoll() {
        return IdsOf(DropTemplateManager::Instance().FakeDrop(1, random, StageDifficulty::Simple));
    }

    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    // The expected rolls and the final progress of the seeded test hold for this seed only.
    FixedRandom random{20240607};
};

TEST_F(DropTest, ASeededRollFollowsTheFormulaAndThePity) {
    // On Hard the entry for item 21 drops out despite its weight of 900, as it requires Hell. Row
    // 1 of the group comes with certainty and row 2 in half of the rolls.
    LoadDrops(R"(
        - {Id: 1, DetailId: 1, ItemId: 11, StackSize: 5, Nums: [1, 9], Prob: 60}
        - {Id: 2, DetailId: 1, ItemId: 12, StackSize: 1, Nums: [2, 2], Prob: 10, ExpressionProbAdd: difficulty*10}
        - {Id: 3, DetailId: 1, ItemId: 13, StackSize: 1, Nums: [1, 1], Prob: 5, NoDropAddProb: 40}
        - {Id: 4, DetailId: 1, ItemId: 21, StackSize: 1, Nums: [1, 1], Prob: 900, RequireDifficuty: Hell}
        - {Id: 5, DetailId: 2, ItemId: 11, StackSize: 5, Nums: [6, 6], Prob: 1})",
              "[{Id: 1, DropId: 1, DropProb: 10000, DetailId: 1}, {Id: 2, DropId: 1, DropProb: 5000, DetailId: 2}]");
    // The third number counts stacks, rounded up: six of item 11 at a StackSize of 5 need 2, one
    // of them needs 1, and two of item 12 at a StackSize of 1 need 2.
    const DropItemData one{11, 1, 1, ItemType::Currency};
    const DropItemData six{11, 6, 2, ItemType::Currency};
    const DropItemData pair{12, 2, 2, ItemType::Currency};
    const DropItemData rare{13, 1, 1, ItemType::Equip};
    // The pity of entry 3 grows by its NoDropAddProb of 40 with each roll that does not give item
    // 13 and falls to 0 when the item comes: 40, 0, 40, 80, 120.
    const std::vector<std::pair<std::vector<DropItemData>, int>> resultsAndPity = {
        {{pair, six}, 40}, {{rare}, 0}, {{six}, 40}, {{pair, six}, 80}, {{one, six}, 120}};

    for (const auto& [results, pity] : resultsAndPity) {
        EXPECT_EQ(Roll(StageDifficulty::Hard), results);
        EXPECT_EQ(Me::Instance().GetNoDropProb(3), pity);
    }
    // Catches a draw too many or too few, even one that leaves the results above unchanged.
    EXPECT_EQ(random.GetProgress(), 3804856844549378263);
}

TEST_F(DropTest, ALoneCandidateOfNoWeightCostsOneDrawAndGivesNothing) {
    LoadDrops("[{Id: 1, DetailId: 1, ItemId: 11, StackSize: 1, Nums: [1, 1], NoDropAddProb: 5}]",
              "[{DropId: 1, DropProb: 10000, DetailId: 1}]");
    // The copy is taken before the roll; one Next on it gives the progress that a single draw must
    // leave behind.
    FixedRandom twin = random;

    EXPECT_THAT(Roll(), IsEmpty());
    EXPECT_EQ(random.GetProgress(), twin.Next());
    // A roll without any weight adds no pity, although the entry has a NoDropAddProb.
    EXPECT_EQ(Me::Instance().GetNoDropProb(1), 0);
}

TEST_F(DropTest, AFakeDropSubstitutesTheKindOfItsFirstResult) {
    const std::string entries = R"(
        - {Id: 1, DetailId: 1, ItemId: 21, StackSize: 1, Nums: [1, 1], Prob: 1}
        - {Id: 2, DetailId: 2, ItemId: 31, StackSize: 1, Nums: [1, 1], Prob: 1})";
    LoadDrops(entries, R"(
        - {Id: 1, DropId: 1, DropProb: 10000, DetailId: 1}
        - {Id: 2, DropId: 1, DropProb: 10000, DetailId: 2}
        - {Id: 3, DropId: 1, DropProb: 10000, DetailId: 2})");
    EXPECT_THAT(FakeRoll(), ElementsAre(21, 31, 31)) << "an empty bag leaves the roll as it is";

    const auto relic = std::make_shared<ItemInfo>();
    relic->configId = 21;
    player->backpackRemains->items->Add(relic);
    // The first result is relic 21, so all results become relics. 21 itself is left out and 24 is
    // a consumable, which leaves two items where the roll gave three.
    EXPECT_THAT(FakeRoll(), UnorderedElementsAre(22, 23));

    // Now the first result is a partner, so the cards decide and the relic still in the bag has no
    // effect.
    LoadDrops(entries, "[{DropId: 1, DropProb: 10000, DetailId: 2}]");
    const auto card = std::make_shared<CardInfo>();
    card->configId = 302;
    player->cards->Add(card);
    EXPECT_THAT(FakeRoll(), ElementsAre(31));
    // At its default quality the card changed nothing. With quality 2 its role 302 leads back to
    // item 32, and a role that no item has, such as 999, throws.
    card->quality = 2;
    EXPECT_THAT(FakeRoll(), ElementsAre(32));
    card->configId = 999;
    EXPECT_THAT([&] { FakeRoll(); }, ThrowsError("DropTemplateExt DropError"));
}

TEST_F(DropTest, BadRowsAreRefused) {
    const std::string row = "[{DropId: 2, DetailId: 1}]";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[{Id: 7, DetailId: 1, StackSize: 1, Nums: [1]}]", "Num填得不对 , id: 7"},
        {"[{Id: 7, DetailId: 1, Nums: [1, 1]}]", "DropDetail 7: StackSize"},
        {"[{DetailId: 2, StackSize: 1, Nums: [1, 1]}]", "can't find dropDetail, detailId: 1"},
        {"[{DetailId: 1, StackSize: 1, Nums: [1, 1], ExpressionProbAdd: day}]", "expressionParameter.Key: day"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { LoadDrops(test.first, row); }, ThrowsError(test.second));
        // Whichever of the two tables is refused, no drop table is left behind. The unknown name
        // "day" is already refused at loading, not at the first roll.
        EXPECT_FALSE(DropTemplateManager::IsInstanceCreated());
    }

    LoadDrops("[{DetailId: 1, StackSize: 1, Nums: [1, 1]}]", row);
    // The good row belongs to group 2, while Roll asks for group 1.
    EXPECT_THAT([&] { Roll(); }, ThrowsError("DropTemplateManager Drop Error, dropId: 1 "));
}

}  // namespace
}  // namespace hx
