/*
 * Checks what happens to a player's cards: evolution, seats in the lineup, relics and consumables,
 * skills, attributes and the result of a fight. The tests act on the player that the fixture
 * provides, and GiveCard and GiveItem add what a case needs. State carries over from step to step
 * within a test, so the order of the calls is part of it.
 */
#include "battle/base/attributes/battle_attribute_container.h"
#include "config/battle/role_template.h"
#include "player/records/battle_result.h"
#include "support/player_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

class CardsTest : public PlayerTest {
protected:
    // Looked up anew at each call as the first card, so once the starter has been absorbed this is
    // another card.
    static CardPtr starter() { return (*me().GetCards())[0]; }
    static RoleTemplateExt& Role(int id) { return RoleTemplateManager::Instance().Require(id); }
};

TEST_F(CardsTest, AGroupEvolutionAbsorbsTheFirstOthersAndFreesWhatTheyHeld) {
    const ItemPtr relic = GiveItem(CHARM, starter());
    const CardPtr evolving = GiveCard(RECRUIT);
    GiveCard(RECRUIT);
    const CardPtr spare = GiveCard(RECRUIT);

    EXPECT_EQ(me().EvolutionCard(evolving->id, VETERAN), Me::EVOLUTION_DONE);
    // Three recruits make one veteran: the evolving card takes in the first two others in the
    // list, the starter and the unnamed one, and the spare remains.
    EXPECT_THAT(me().GetCards()->Items(), ElementsAre(evolving, spare));
    EXPECT_EQ(evolving->currentHp, 200);
    EXPECT_EQ(evolving->quality, 2);
    EXPECT_THAT(evolving->GetSkills(), ElementsAre(201));
    EXPECT_EQ(relic->belongTo, 0);
    EXPECT_FALSE(me().IsCardInLineup(200001));
}

TEST_F(CardsTest, APartnerHasOneSeatAndLeavesEveryLineupWithItsCard) {
    const auto entriesOf = [](int64_t id) {
        return std::ranges::count(*me().GetCurrentLineup()->cards, id,
                                  [](const LineupCardPtr& entry) { return entry->id; });
    };
    ASSERT_EQ(entriesOf(starter()->id), 1);
    // Seating a partner who already has a seat moves it instead of adding a second entry.
    me().SetCardLineup(starter()->id, true, Int2(2, 1));
    EXPECT_EQ(entriesOf(starter()->id), 1);
    EXPECT_EQ(me().GetCardLineupInfo(starter()->id)->seatIndex, Int2(2, 1));

    // The lineup still holds the starter while its flag denies it, so the evolution that absorbs
    // it has to clear its entry without relying on the flag.
    starter()->isLineup = false;  // as an older save may have it
    GiveCard(RECRUIT);
    const CardPtr evolving = GiveCard(RECRUIT);
    ASSERT_EQ(me().EvolutionCard(evolving->id, VETERAN), Me::EVOLUTION_DONE);
    EXPECT_EQ(entriesOf(200001), 0);
}

TEST_F(CardsTest, ASuperEvolutionUsesUpTheLastMatchingRelicAndAScientistFindsAnother) {
    const CardPtr card = GiveCard(VETERAN);
    const ItemPtr kept = GiveItem(CHARM, card);
    const ItemPtr usedUp = GiveItem(CHARM, card);

    EXPECT_EQ(me().EvolutionCard(card->id, SCIENTIST), Me::EVOLUTION_DONE_WITH_RELIC);
    // The last of the two equal charms is used up and the first stays; the second place goes to
    // the relic that the scientist found, marked isDrop.
    ASSERT_THAT(card->cardItems->Items(), ElementsAre(kept, testing::Ne(usedUp)));
    EXPECT_TRUE((*card->cardItems)[1]->isDrop);
    EXPECT_EQ(me().GetItems(ItemInfo::TYPE_RELIC), card->cardItems->Items());
}

TEST_F(CardsTest, TheShopsHintCountsTowardsTheNextWholeGroup) {
    std::string any;
    std::string next;
    // The next recruit is given after both checks, so `owned` counts the cards held at each. The
    // card on offer counts too: any total of 3 or more passes the first check, while the second
    // wants a whole group, as with 2 + 1 = 3 or 5 + 1 = 6.
    for (int owned = 1; owned <= 5; ++owned, GiveCard(RECRUIT)) {
        any += me().IsCardCanEvolution(&Role(RECRUIT), false) ? 'y' : '-';
        next += me().IsCardCanEvolution(&Role(RECRUIT), true) ? 'y' : '-';
    }
    EXPECT_EQ(any, "-yyyy");
    EXPECT_EQ(next, "-y--y");

    // A list without a second entry and one whose second entry is 0 are both refused by an error
    // that names the field.
    for (const std::vector<int>& needs : {std::vector{1}, std::vector{1, 0}}) {
        Role(RECRUIT).EvolutionNeeds = needs;
        EXPECT_THAT([] { me().IsCardCanEvolution(&Role(RECRUIT), true); }, ThrowsError("EvolutionNeeds"));
    }
}

TEST_F(CardsTest, RefusalsShowAToastAndChangeNothing) {
    OpenUI();
    for (int count = 0; count < 3; ++count) GiveItem(QUIVER, starter());
    const CardPtr veteran = GiveCard(VETERAN, true);
    GiveCard(VETERAN, true);
    const CardPtr benched = GiveCard(VETERAN);
    const ItemPtr relic = GiveItem(CHARM);
    const ItemPtr potion = GiveItem(POTION);
    // The results are not needed: whatever these calls store in the items has to be there before
    // the record is encoded for comparison.
    Me::GetCardItemType(*relic);
    Me::GetCardItemType(*potion);
    const std::string before = PlayerDataContext::Encode(player());

    // EvolutionCard's result is turned into a bool here, so its refusals have to be the zero
    // value.
    const std::vector<std::pair<std::function<bool()>, std::string>> refusals{
        {[&] { return me().EvolutionCard(starter()->id, VETERAN); }, "ui_toast_evolution_failure"},
        {[&] { return me().EvolutionCard(veteran->id, SCIENTIST); }, "ui_toast_evolution_super_failure"},
        {[&] { return me().AddItem2Card(starter(), relic); }, "ui_toast_backpack_halidom_max_range"},
        {[&] { return me().AddItem2Card(me().GetPlayerHero(), relic); },
         "ui_toast_backpack_player_cannot_wear_halidom"},
        {[&] { return me().AddItem2Card(veteran, potion); }, "ui_toast_backpack_partner_cannot_take_consumables"},
        {[&] { return me().SetCardLineup(benched->id, true, Int2(1, 1)); }, "Only 3 fit"},
    };
    for (const auto& [attempt, toast] : refusals) {
        EXPECT_FALSE(attempt()) << toast;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole encoded records.
        EXPECT_TRUE(PlayerDataContext::Encode(player()) == before) << toast;
    }
    for (const auto& [attempt, toast] : refusals) EXPECT_TRUE(ShowsText(toast)) << toast;
}

TEST_F(CardsTest, ARelicMovesBetweenPartnersAndBothAreAnnounced) {
    const CardPtr other = GiveCard(RECRUIT);
    const ItemPtr relic = GiveItem(CHARM, starter());
    std::vector<CardPtr> refreshed;
    const Connection watching = me().GetCards()->CollectionChanged.Connect(
        [&](const auto& change) { refreshed.push_back(change.NewItems.at(0)); });

    EXPECT_TRUE(me().AddItem2Card(other->id, relic));
    EXPECT_FALSE(me().AddItem2Card(other->id, relic));
    EXPECT_TRUE(starter()->cardItems->empty());
    // The card that loses the relic is announced before the one that gets it, and the refused
    // second attempt announces nothing.
    EXPECT_THAT(refreshed, ElementsAre(starter(), other));

    EXPECT_TRUE(me().RemoveItem2Card(relic));
    EXPECT_FALSE(me().RemoveItem2Card(relic));
    EXPECT_THAT([&] { me().AddItem2Card(200009, relic); }, ThrowsError("找不到这个卡牌 id: 200009, cardType: 1"));
}

TEST_F(CardsTest, TheHerosNewConsumableReplacesTheOld) {
    const ItemPtr old = GiveItem(POTION, me().GetPlayerHero());
    const ItemPtr fresh = GiveItem(POTION, me().GetPlayerHero());
    EXPECT_THAT(me().GetPlayerHero()->consumables->Items(), ElementsAre(fresh));
    EXPECT_EQ(old->belongTo, 0);
}

TEST_F(CardsTest, RelicsAddAttributesAndTheSkillsThatSuitTheCard) {
    struct Case {
        int role;
        float attack;
        std::vector<int> skills;
    };
    for (const Case& test :
         std::vector<Case>{{RECRUIT, 30, {101, 301}}, {VETERAN, 30, {201, 301, 401}}, {SCIENTIST, 60, {101, 301}}}) {
        const CardPtr card = GiveCard(test.role);
        // CHARM is worn twice, yet no skill appears twice in the expected lists; 401 suits only
        // the veteran.
        for (const int relic : {CHARM, QUIVER, CHARM}) GiveItem(relic, card);
        EXPECT_EQ(card->RecalcAttribute().GetFloatValue(AttributeType::AP), test.attack) << test.role;
        EXPECT_EQ(card->GetSkills(), test.skills) << test.role;
    }
}

TEST_F(CardsTest, TheHeroTakesRoleSkillsAndAttributesFromTheEquipment) {
    std::set<AttributeType> changed;
    EXPECT_EQ(player().RecalculateAttribute(changed).GetFloatValue(AttributeType::AP), 10 + 5 + 5 + 2);
    // Of the skills passed in, 201 and 301 are left out; 101 is added, and the result is in order
    // of id.
    EXPECT_THAT(player().GetPlayerAllSkills(std::vector{201, 401, 302, 301}), ElementsAre(101, 302, 401));

    player().weapon->SetValue(std::make_shared<EquipmentInfo>(BOW));
    me().SetPlayerHeroWeapon();
    // The hero keeps its id of 100001 while the bow changes its role and skills.
    EXPECT_EQ(me().GetPlayerHero(100001)->configId, 400002);
    EXPECT_THAT(me().GetPlayerHero()->GetSkills(), ElementsAre(201));
}

TEST_F(CardsTest, AFightBenchesADeadPartnerAndTeachesOnlyTheHero) {
    BattleActor actor{.hp = 0, .initiaiveSkills = {401}, .passiveSkills = {{302, 2}}};
    starter()->UpdateFromBattleActorInfo(actor, true);
    EXPECT_FALSE(starter()->isLineup || me().IsCardInLineup(starter()->id));
    EXPECT_THAT(starter()->GetSkills(), ElementsAre(101));
    // A dead partner does not count as one waiting for a seat; once revived, it does.
    EXPECT_FALSE(player().HasPartnerNotEquipped());
    me().ReviveCard(starter());
    EXPECT_TRUE(player().HasPartnerNotEquipped());

    actor.isPlayer = true;
    me().GetPlayerHero()->UpdateFromBattleActorInfo(actor, true);
    // With the same 0 health the hero keeps its seat, and it learns the passive skill at the level
    // given but not the one in initiaiveSkills.
    EXPECT_TRUE(me().IsCardInLineup(100001));
    EXPECT_EQ(me().GetPlayerHero()->GetSkillLevel(302), 2);
    EXPECT_EQ(me().GetPlayerHero()->GetSkillLevel(401), 0);
}

TEST_F(CardsTest, AGroupAtTheTopLevelHasNoPrice) {
    GroupInfo group(1);
    group.level = 1;
    EXPECT_EQ(group.UpgradPrice(), 9);
    group.level = 2;
    EXPECT_TRUE(group.IsMaxLevel());
    // At the top level 0 means that there is nothing left to buy, not that the next level is free.
    EXPECT_EQ(group.UpgradPrice(), 0);
}

}  // namespace
}  // namespace hx
