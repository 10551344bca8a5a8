/*
 * Follows a level gained in the fight from the experience bar through the pause and LevelupView to
 * the learned skill, and checks which skills RandomSkill offers. Experience goes in through
 * DropSystem; once the bar has caught up, the fight pauses, the view opens, and a choice or
 * Continue lets the fight go on. BattleMain::IsLockUpdateExp is set while a choice is under way,
 * so the tests read it to tell when one has ended.
 */
#include <algorithm>

#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/hud_test.h"
#include "battle/hud/level_up/skill_offer.h"
#include "config/battle/skill_template.h"
#include "config/constant_template.h"

namespace hx {
namespace {

class LevelUpTest : public HudTest {
protected:
    // More than the tables have to offer, so RandomSkill returns every candidate and the result
    // does not hang on chance.
    static constexpr int ALL = 1000;

    static BattleActor& Actor() { return scene().Result().playerActor->actor; }
    static SkillTemplateExt& Skill(int uniqueId) { return SkillTemplateManager::Instance().Require(uniqueId); }

    static std::vector<int> OfferedActives(int level) {
        std::vector<int> offer = RandomSkill(Actor(), level, ALL);
        std::erase_if(offer, [](int id) { return Skill(id).SkillSpellType != SkillSpellType::Initiative; });
        return offer;
    }

    void ExpectTheFightToResume() {
        game.WaitUntil(
            "the choice's end", [] { return !BattleMain::IsLockUpdateExp; }, 3);
        EXPECT_FALSE(TimeSystem::IsPause());
        EXPECT_FALSE(IsShown("LevelupView"));
    }
};

TEST_F(LevelUpTest, APickIsLearnedOnceAndLeavesTheCardItsExperience) {
    CardInfo& card = *me().GetPlayerHero();
    // Marks on the player's stored card: neither the experience gained in the fight nor the hero's
    // health there may be written over them.
    card.exp = 7;
    card.currentHp = 123;
    const size_t passives = Actor().passiveSkills.size();
    GainALevel();
    game.WaitUntil("the pause", [] { return TimeSystem::IsPause(); });
    // The fight is paused but the view is not up yet. A press on the pause button in this gap must
    // not bring up SuspendView, which is checked once the choice is over.
    game.Tap(FindWidgets("btnPause").at(0)->ScreenRect().Center());
    game.WaitForView("LevelupView");

    game.Tap("Card1");
    // The second tap comes right after the first and must not teach a second skill, so the count
    // below grows by exactly one.
    game.Tap("Card2");
    ASSERT_EQ(Actor().passiveSkills.size(), passives + 1);
    EXPECT_TRUE(Hero<AbilityManagerComponent>().GetSkillEntity(Actor().passiveSkills.back().uniqueId));
    EXPECT_EQ(card.exp, 7);
    EXPECT_EQ(card.currentHp, 123);
    ExpectTheFightToResume();
    game.Wait(0.5f);
    EXPECT_FALSE(IsShown("SuspendView"));
    EXPECT_EQ(TextIn("textLevel"), "2");
}

TEST_F(LevelUpTest, AnActiveSkillIsOfferedOnlyAtItsNextLevelAndNotToANovice) {
    const int firstLevel = ConstantTemplateManager::Template().PassiveSkillUtil;
    EXPECT_TRUE(OfferedActives(firstLevel - 1).empty());
    // Learning the offered level 2 makes level 3 the only active offer, and after level 3 none is
    // left.
    for (const int level : {2, 3}) {
        const std::vector<int> offer = OfferedActives(firstLevel);
        ASSERT_EQ(offer.size(), 1U);
        EXPECT_EQ(Skill(offer[0]).Level, level);
        Actor().AddOrReplaceSkill(Skill(offer[0]));
    }
    EXPECT_TRUE(OfferedActives(firstLevel).empty());
}

TEST_F(LevelUpTest, WithNothingLeftToLearnAPressResumes) {
    // Learns the first offer over and over until RandomSkill comes back empty.
    for (std::vector<int> offer; !(offer = RandomSkill(Actor(), 2, ALL)).empty();) {
        Actor().AddOrReplaceSkill(Skill(offer[0]));
    }
    GainALevel();
    game.WaitForView("LevelupView");
    EXPECT_FALSE(IsShown("Card1"));
    game.Tap("Continue");
    ExpectTheFightToResume();
}

TEST_F(LevelUpTest, ABarAtTheLastPointOfALevelIsNotDrawnFullAgain) {
    Single<DropSystem::Singleton>().AddExp(1);
    game.RunFrames(3);
    const ExpComponent& hero = DropSystem::playerExp.Get();
    // Stops one point short: with 10 needed and 1 already there, 8 are added and the text reads
    // 9/10.
    Single<DropSystem::Singleton>().AddExp(hero.nextLevelExp - 1 - hero.exp);
    game.Wait(2);
    const std::string lastPoint = TextIn("textExp");
    const int need = hero.nextLevelExp - hero.lastLevelExp;
    ASSERT_EQ(lastPoint, Format("{0}/{1}", need - 1, need));
    // This point completes the level, yet the text behind the view has to stay at 9/10.
    Single<DropSystem::Singleton>().AddExp(1);
    game.WaitForView("LevelupView");
    EXPECT_EQ(TextIn("textExp"), lastPoint);
}

TEST_F(LevelUpTest, TheBarWaitsUnderThePauseMenu) {
    GainALevel();
    // GainALevel runs no frame after its last experience, so the menu opens before the bar can
    // fill.
    game.Tap("btnPause");
    game.Wait(3);
    EXPECT_FALSE(BattleMain::IsLockUpdateExp);

    game.Tap("btnContinue");
    game.WaitForView("LevelupView");
    EXPECT_TRUE(TimeSystem::IsPause());
}

}  // namespace
}  // namespace hx
