/*
 * Follows a fight past the death of a unit: loot, fading, recycling, revival, rescue of captives
 * and the final clean-up. The tests kill or revive units, let time pass and read the results from
 * the world, the loot ledger and the player. Much depends on the moment of looking, since a corpse
 * first lies, then fades and drops loot, and is then removed. The fixture adds its own rows for
 * items, drops, a revival and a few skills, and shares one ledger reference among the tests'
 * steps.
 */
#include "battle/combat/combat_test.h"
#include "battle/combat/death/death_loot.h"
#include "battle/combat/loot/drop_component.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/battle_random.h"
#include "battle/data/records/skills/action_point_component.h"
#include "battle/data/records/skills/global_action_point_system.h"
#include "battle/data/records/spawn_request.h"
#include "battle/flow/commands/command_system.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"
#include "player/me.h"
#include "player/stage_manager.h"

namespace hx {
namespace {

using testing::ElementsAre;

// These enumerations repeat ids of the rows below and must change with them. Drop ids and item ids
// are separate: DROP_RELIC is 102, but it yields item 101, which is RELIC.
enum Item { EXP = 1, FRUIT, SCISSOR = 5, CHEST = 100, RELIC };
enum Drop { DROP_EXP = 100, DROP_FRUIT, DROP_RELIC, DROP_CHEST };
constexpr int REVIVE = 100;
constexpr int WATCHER = 100;
constexpr int CAPTIVE = 100001;
enum Skill { WAKES = 100, SLEEPS, UNTRIGGERED };

// An item of type PackageRelics holds a drop of its own: item 100 opens through DropId 102 into
// one item 101. The drop of exp has equal bounds of 35, which makes its amount certain, while
// fruit varies from 1 to 9.
constexpr const char* ROWS = R"(
items: [{Id: 100, Type: PackageRelics, DropId: 102, IsDorpShow: true}, {Id: 101, Type: InBattleItem}]
dropDetails:
  - {Id: 100, DetailId: 100, ItemId: 1, StackSize: 10, Nums: [35, 35], Prob: 1}
  - {Id: 101, DetailId: 101, ItemId: 2, StackSize: 3, Nums: [1, 9], Prob: 1}
  - {Id: 102, DetailId: 102, ItemId: 101, StackSize: 1, Nums: [1, 1], Prob: 1}
  - {Id: 103, DetailId: 103, ItemId: 100, StackSize: 1, Nums: [1, 1], Prob: 1}
drops:
  - {Id: 100, DropId: 100, DropProb: 10000, DetailId: 100}
  - {Id: 101, DropId: 101, DropProb: 10000, DetailId: 101}
  - {Id: 102, DropId: 102, DropProb: 10000, DetailId: 102}
  - {Id: 103, DropId: 103, DropProb: 10000, DetailId: 103}
effects: [{SkillEffectId: 100, EffectType: Revive, Expression: 0.5}]
triggers:
  - {TriggerId: 100, TriggerType: ActionPoint, ActionPointType: GlobalPreReceiveDeath, TriggerRate: 10000}
  - {TriggerId: 101, TriggerType: Delay, DelayTime: 100, TriggerRate: 10000, EnableAfterRevive: true}
  - {TriggerId: 102, TriggerType: Delay, DelayTime: 100, TriggerRate: 10000}
skills:
  - &dormant {SkillUniqueId: 100, Level: 1, SkillType: Skill, SkillSpellType: Passive, TriggerId: 101}
  - {<<: *dormant, SkillUniqueId: 101, TriggerId: 102}
  - {<<: *dormant, SkillUniqueId: 102, SkillSpellType: AI, TriggerId: 0}
buffTypes: [{BuffId: 100, RefreshType: ReplaceOld}]
buffs: [{BuffUniqueId: 100, BuffId: 100, DestroyType: Never, TriggerId: 100}]
)";

class Aftermath : public CombatTest {
protected:
    Aftermath() : CombatTest(ROWS) {}

    // Puts together the parts of a captive by hand. Its body is attached later, so frames must run
    // before a Renderer can be asked for.
    Entity AddCaptive(Vec3 position) {
        return world.Create(TemplateComponent{.id = CAPTIVE, .type = TemplateType::RescueActor}, SpawnComponent{},
                            LocalTransform{position}, RescueComponent{});
    }

    // Taken once and still read after StartNextFight, so it counts on the ledger keeping its place
    // from fight to fight.
    LootLedger& ledger = Single<LootLedger>();
};

TEST_F(Aftermath, ACorpseDropsItsLootFadesAndIsRecycledAndTheLootLevelsTheHero) {
    Stats(foe).dropIds = {DROP_EXP};
    Stats(foe).isDropScissor = true;
    // Looked up before the death, because the skill can no longer be reached through its owner
    // once that is recycled.
    const Entity skill = SkillOf(foe, NO_ATTACK);
    Kill(foe);
    // The stages by time since the kill: at 0.9 s no loot yet, at 1.4 s loot on the ground and a
    // fade of about 0.4, at 2.9 s the corpse, its skill and the loot gone.
    RunSeconds(0.9f);
    EXPECT_EQ(world.Count<DropComponent>(), 0U);
    RunSeconds(0.5f);
    EXPECT_NEAR(world.Attached<Renderer>(foe)->Overrides().GetFloat(ShaderProperty::Fade), 0.4f, 0.05f);
    EXPECT_GT(world.Count<DropComponent>(), 2U);
    // The scissor still lies on the ground; it counts only when picked up, as the later check of 1
    // shows.
    EXPECT_EQ(ledger.GetScissorCount(), 0);

    RunSeconds(1.5f);
    EXPECT_FALSE(world.Exists(foe) || world.Exists(skill));
    EXPECT_EQ(world.Count<DropComponent>(), 0U);
    EXPECT_EQ(ledger.GetScissorCount(), 1);
    EXPECT_EQ(ledger.levelUpThisGame, 2);
    EXPECT_EQ(DropSystem::playerExp->exp, 35);
}

TEST_F(Aftermath, PilesAreEvenAndNoMoreThanSixtyFour) {
    const auto scatter = [&](int count, int piles) {
        ScatterLoot(world, VEC_ZERO, std::vector<DropItemData>{{FRUIT, count, piles, ItemType::Currency}});
        std::vector<int> counts;
        world.Each<DropComponent>([&](Entity pile, const DropComponent& drop) {
            counts.push_back(drop.dropItemData.count);
            // Clears the pile so that the next call starts with an empty ground.
            world.Destroy(pile);
        });
        return counts;
    };
    // The remainder goes to the first piles: 10 over 3 is 4, 3, 3.
    EXPECT_THAT(scatter(10, 3), ElementsAre(4, 3, 3));
    // Of the 500 piles asked for 64 are made, and nothing is lost: 640 / 64 gives 10 in each.
    EXPECT_EQ(scatter(640, 500), std::vector(64, 10));
}

TEST_F(Aftermath, TheLedgerOpensPackagesKeepsLimitsAndBooksEventDropsOnce) {
    BattleEventTemplate::DropLimit_ limit;
    limit.DropId = DROP_RELIC;
    limit.LimitNum = 2;
    DropSystem::SetEventDropId(0, DROP_EXP, std::vector{limit});
    ledger.AddDropItem(world, {CHEST, 3, 1, ItemType::PackageRelics});
    // Three chests would give three relics, but the limit of 2 leaves the third without one: two
    // pairs of 1 and RELIC, then a lone 0.
    EXPECT_THAT(ledger.GetRelicsPackage(), ElementsAre(1, RELIC, 1, RELIC, 0));
    EXPECT_EQ(ledger.GetFormattedDropItem(true).at(RELIC).count, 2);

    ledger.BookMissedEventItems(world, {});
    // The repeated call must add nothing, or the exp below would be 70 instead of 35.
    ledger.BookMissedEventItems(world, {});
    EXPECT_EQ(ledger.ExpAddThisFrame, 35);
}

TEST_F(Aftermath, ARevivedUnitIsSolidAndUnfaded) {
    // The revival has to be on the unit before it dies.
    Cast(foe, foe, {REVIVE});
    Kill(foe);
    RunSeconds(0.3f);
    EXPECT_FALSE(IsAlive(foe));
    RunSeconds(2);
    // The Expression of 0.5 brings back half of the 100 points.
    EXPECT_EQ(HpOf(foe), 50);
    // The second argument is the value for a missing override, so the check passes whether the
    // fade was removed or set to 1.
    EXPECT_EQ(world.Attached<Renderer>(foe)->Overrides().GetFloat(ShaderProperty::Fade, 1), 1);
    // Placed half a unit from the hero, the foe is pushed out to a distance of 1 within a few
    // frames, which happens only if it is solid again.
    Get<LocalTransform>(foe).position = {0.5f, 0, 0};
    RunFrames(5);
    EXPECT_NEAR(Distance(PositionOf(foe), PositionOf(hero)), 1, 0.01f);
}

TEST_F(Aftermath, RevivalSwitchesEachSkillAsItsTriggerSaysAndRestartsItsDelay) {
    const Entity phoenix = AddIdler(DUMMY, {0, -3}, {WAKES, SLEEPS, UNTRIGGERED});
    // The switches start out opposite to what revival should make of them, so a revival that
    // leaves them alone would be noticed. UNTRIGGERED has TriggerId 0 and is the exception that
    // must keep its value.
    AbilityOf(phoenix, WAKES).enable = false;
    AbilityOf(phoenix, WAKES).delayTime = 7;
    AbilityOf(phoenix, SLEEPS).enable = true;
    AbilityOf(phoenix, UNTRIGGERED).enable = true;
    Cast(phoenix, phoenix, {REVIVE});
    Kill(phoenix);
    RunSeconds(0.3f);
    ASSERT_FALSE(IsAlive(phoenix));
    // Stopping at the moment of revival keeps the restarted delay near zero; the old value of 7
    // would still be seen.
    ASSERT_TRUE(RunUntil([&] { return IsAlive(phoenix); }));

    EXPECT_TRUE(AbilityOf(phoenix, WAKES).enable);
    EXPECT_LT(AbilityOf(phoenix, WAKES).delayTime, 1);
    EXPECT_FALSE(AbilityOf(phoenix, SLEEPS).enable);
    EXPECT_TRUE(AbilityOf(phoenix, UNTRIGGERED).enable) << "without a trigger row a skill stays as it was";
}

TEST_F(Aftermath, AScissorFreesTheNearestCaptiveWhichJoinsInTheSameBody) {
    // With the foe gone, no fight keeps the hero from the captives.
    Kill(foe);
    const Entity farther = AddCaptive({0, 0, 1.8f});
    const Entity nearer = AddCaptive({0, 0, -1});
    RunSeconds(1);
    // Without a scissor no rescue begins, however near the captive stands.
    EXPECT_EQ(Get<RescueComponent>(nearer).rescueProgress, 0);
    const Ref<Renderer> body = world.Attached<Renderer>(nearer);

    // Progress begun on the farther captive is lost when the hero turns to the nearer one, at a
    // distance of 1 against 1.8.
    Get<RescueComponent>(farther).rescueProgress = 0.2f;
    Me::Instance().Player->scissor->SetValue(1);
    RunSeconds(1);
    EXPECT_EQ(StateOf(hero), UnitBrainState::Rescue);
    EXPECT_EQ(Get<RescueComponent>(farther).rescueProgress, 0);
    RunSeconds(1.6f);
    EXPECT_FALSE(world.Exists(nearer));
    EXPECT_EQ(ledger.GetAvailableScissorCount(), 0);

    const Entity partner = Single<CommandSystem::Singleton>().friendEntities.at(1);
    // The reference taken from the captive is still alive after its entity is gone, and the
    // partner carries the same object: the body is handed over and not made anew.
    ASSERT_TRUE(body);
    EXPECT_EQ(world.Attached<Renderer>(partner), body);
    const Entity next = AddIdler(DUMMY, {0, -4});
    EXPECT_TRUE(RunUntil([&] { return HpOf(next) < 100; }));
}

TEST_F(Aftermath, OneSeedGivesOneFightAndTheCleanUpLeavesNothing) {
    const auto fight = [&] {
        StartNextFight();
        // The fight and the drops draw from separate generators, so both need a fixed seed for a
        // repeatable result.
        BattleRandom(world) = FixedRandom(7);
        *Me::Instance().Player->DropRandom = FixedRandom(8);
        std::vector<Entity> units{AddUnit(HERO, {0, 0})};
        for (int index = 0; index < 12; ++index) {
            // Indexes 0, 3, 6 and 9 are slimes; the other eight are friends of two kinds, on the
            // opposite side.
            const bool isFriend = index % 3 != 0;
            units.push_back(AddUnit(isFriend ? GUARD + index % 2 : SLIME, {index - 6, isFriend ? -2 : 6}));
            // A chance to dodge makes hits depend on the random numbers, so a changed order of
            // draws shows up in the trace.
            Stats(units.back()).SetValue(AttributeType::Dodge, 0.3f);
            Stats(units.back()).dropIds = {DROP_FRUIT};
        }
        RunFrames();
        // Gives the clean-up a listener to remove; without it the last check would pass on its
        // own.
        AddBuff(units[0], WATCHER);

        std::vector<std::int64_t> trace;
        for (int second = 0; second < 15; ++second) {
            RunSeconds(1);
            // A recycled unit is noted as -1, which keeps the trace at the same length and in the
            // same order.
            for (const Entity unit : units) trace.push_back(world.Exists(unit) ? HpOf(unit) : -1);
        }
        EXPECT_GT(ledger.GetDropCoinCount(), 0);
        // The progress of the generator is part of the trace, so two fights with equal hit points
        // but a different number of draws still differ.
        trace.insert(trace.end(), {ledger.GetDropCoinCount(), BattleRandom(world).GetProgress()});
        return trace;
    };
    const auto first = fight();
    EXPECT_EQ(fight(), first);

    ECSScene::StateType = BattleStateType::Clean;
    // The state is set to Clean before this call.
    RecycleSystem::CleanECS();
    RunFrames();
    EXPECT_TRUE(world.AllEntities().empty());
    // The listeners are held by the system and not by the world's entities, so an empty world
    // alone would not show that they are gone.
    EXPECT_TRUE(world.GetSystem<GlobalActionPointSystem>()
                    .ActionPoints()
                    .GetListeners(ActionPointType::GlobalPreReceiveDeath)
                    .empty());
}

TEST_F(Aftermath, TheLastBossLeavesOnlyWhatOutlastsTheJourneyAndStaysDarkened) {
    // What follows holds for the last event of a stage, so the test stops here if the fixture
    // starts elsewhere.
    ASSERT_TRUE(StageManager::Instance().IsEndStageEvent());
    Get<CombatComponent>(foe).roleType = RoleType::MonsterBoss;
    Stats(foe).dropIds = {DROP_CHEST, DROP_CHEST, DROP_EXP, DROP_FRUIT};
    Kill(foe);
    RunSeconds(3);
    // Chests and exp are of no use after the journey and are left out, whereas fruit is booked.
    EXPECT_THAT(ledger.dropItems, ElementsAre(testing::Key(FRUIT)));
    EXPECT_EQ(DropSystem::playerExp->exp, 0);
    // After three seconds an ordinary corpse would be recycled; the boss is still there with its
    // colour at 0.7.
    EXPECT_FLOAT_EQ(world.Attached<Renderer>(foe)->Overrides().GetFloat(ShaderProperty::MainColorIntensity), 0.7f);
}

}  // namespace
}  // namespace hx
