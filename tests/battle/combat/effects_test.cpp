/*
 * Runs the effects that do something other than plain damage: summoning, moving, taunting,
 * stealing, and changing cooldowns and buffs. Each test sends effect ids from ROWS through Cast or
 * Apply and then reads the components that the effect should have changed. The ids in one call run
 * in the order given, and several tests depend on that. The last two cover the bad ends, units
 * that no longer exist and rows that cannot be carried out.
 */
#include "app/events/battle_events.h"
#include "battle/combat/battle_context.h"
#include "battle/combat/combat_test.h"
#include "battle/combat/death/beat_back_system.h"
#include "battle/combat/loot/loot_ledger.h"
#include "battle/data/records/buffs/buff_component.h"
#include "engine/navigation/agent.h"

namespace hx {
namespace {

// Values follow the SkillEffectId rows from 100. The three broken rows must stay last, because one
// test walks from SUMMON up to UNSUPPORTED and expects no throw from anything in between.
enum Effect {
    SUMMON = 100,
    ILLUSION,
    BLINK,
    PUSH,
    PULL,
    LEAP,
    KNOCK,
    TAUNT,
    STEAL,
    DISPEL,
    REFRESH,
    RESTACK,
    HASTEN,
    FORCE,
    READY,
    UNSUPPORTED,
    UNSET,
    NOBODY
};
// CURSE and DOOM differ in their dispel level, 2 and 3, and MIGHT is the positive one that stacks.
enum Buff { CURSE = 100, DOOM, MIGHT };
constexpr int SLOW_SKILL = 100;

constexpr const char* ROWS = R"(
effects:
  - {SkillEffectId: 100, EffectType: Summon, SummonIds: 6, Expression: 4}
  - {SkillEffectId: 101, EffectType: Illusion, Expression: 2}
  - {SkillEffectId: 102, EffectType: Blink}
  - {SkillEffectId: 103, EffectType: MoveDirectly, Expression: 3}
  - {SkillEffectId: 104, EffectType: MoveToSpecialEntity, Expression: 3}
  - {SkillEffectId: 105, EffectType: SetPositionToTargetPos}
  - {SkillEffectId: 106, EffectType: BeatBackWhenDead, Expression: 5}
  - {SkillEffectId: 107, EffectType: Taunt}
  - {SkillEffectId: 108, EffectType: StealCurrency, Expression: 5}
  - {SkillEffectId: 109, EffectType: DispelNegBuff, Expression: 2}
  - {SkillEffectId: 110, EffectType: RefreshBuff}
  - {SkillEffectId: 111, EffectType: ClearBuffStackCount, Expression: 102}
  - {SkillEffectId: 112, EffectType: MinusSkillCooldown, Expression: 100}
  - {SkillEffectId: 113, EffectType: ForceTriggerSkill, Expression: 100}
  - {SkillEffectId: 114, EffectType: SetAttackCooldownFinish}
  - {SkillEffectId: 115, EffectType: TransferPositiveBuff}
  - {SkillEffectId: 116}
  - {SkillEffectId: 117, EffectType: Summon, Expression: 1}
triggers: [{TriggerId: 100, TriggerType: CoolDown, InitCoolDownTime: 50, CoolDownTime: 50, TriggerRate: 10000}]
skills:
  - {SkillUniqueId: 100, Level: 1, SkillType: Skill, SkillSpellType: Passive, Effects: 1, TargetSelectId: 30000, TriggerId: 100}
buffTypes:
  - {BuffId: 100, RefreshType: ReplaceOld, DispelLevel: 2}
  - {BuffId: 101, RefreshType: ReplaceOld, DispelLevel: 3}
  - {BuffId: 102, RefreshType: AddStackOnly, MaxBuffStack: 5, IsPositive: true}
buffs:
  - {BuffUniqueId: 100, BuffId: 100, DestroyType: Never}
  - {BuffUniqueId: 101, BuffId: 101, DestroyType: Never}
  - {BuffUniqueId: 102, BuffId: 102, DestroyType: Never, TargetAttribute: APUpRate_battleBuff, UpdateTiming: WhenAdd,
     Expression: buffStackCount}
)";

class Effects : public CombatTest {
protected:
    Effects() : CombatTest(ROWS) {}
};

TEST_F(Effects, SummonsStandEvenlyRoundTheirMasterAndACopyTakesItsWounds) {
    Cast(hero, hero, {SUMMON});
    const std::vector<Entity> summons = world.Entities<UnitSummonTagComponent>();
    ASSERT_EQ(summons.size(), 4U);
    // Opposite summons are 3 apart, so they stand on a circle of radius 1.5. Neighbours a quarter
    // turn apart are then 1.5 x 1.414 = 2.121 from each other, which four uneven places would not
    // give.
    EXPECT_NEAR(Distance(PositionOf(summons[0]), PositionOf(summons[2])), 3, 0.001f);
    EXPECT_NEAR(Distance(PositionOf(summons[0]), PositionOf(summons[1])), 2.121f, 0.001f);
    EXPECT_EQ(Get<UnitCamp>(summons[0]).camp, UnitCampType::Blue);

    // Set before copying, so that a copy made at full health would be noticed.
    Stats(foe).HP = 60;
    Cast(foe, foe, {ILLUSION});
    const Entity copy = world.Entities<UnitSummonTagComponent>().back();
    RunFrames();
    Cast(hero, copy, {HIT});
    // The copy starts at the foe's 60 and loses 20 to a hit of 10: the 2 in the effect row doubles
    // what it suffers.
    EXPECT_EQ(HpOf(copy), 40);
    EXPECT_EQ(Get<UnitUidComponent>(copy).summonFromEntity, foe);
}

TEST_F(Effects, UnitsAreMovedAsTheFlowSays) {
    Get<AgentSteering>(foe).speed = 20;  // one unit in a frame, at three times the speed
    ActionFlow flow = FlowFrom(hero, foe);
    flow.targetDir = VEC_FORWARD;
    flow.targetPosition = {1.5f, 0, 9};
    flow.specialEntity = hero;
    // The order matters. PUSH carries the foe one unit forward, LEAP puts the hero at z 9 on the
    // foe's own line, and PULL then draws the foe one more unit straight towards him, to z 2.
    // Pulled before the leap, it would head for the hero's old place.
    Apply(flow, {PUSH, LEAP, PULL});
    EXPECT_EQ(PositionOf(hero), flow.targetPosition);
    EXPECT_NEAR(Distance(PositionOf(foe), Vec3(1.5f, 0, 2)), 0, 0.001f);

    Apply(flow, {BLINK});
    EXPECT_NEAR(Distance(PositionOf(hero), PositionOf(foe)), 1, 0.001f);
}

TEST_F(Effects, OnlyTheDeadAreKnockedBackAndTheySlideToAStop) {
    Cast(hero, foe, {HIT, KNOCK});
    EXPECT_FALSE(world.Has<BeatBackComponent>(foe));
    Stats(foe).HP = 1;
    // HIT has to come before KNOCK, since the foe must already be dead when the knock is looked
    // at; the same pair did nothing to it alive.
    Cast(hero, foe, {HIT, KNOCK});
    RunSeconds(0.7f);
    EXPECT_FALSE(world.Has<BeatBackComponent>(foe));
    // The foe starts at x 1.5 and slides about 1.25 away from the hero. The component is gone by
    // then, so the slide has ended and is not merely passing this point.
    EXPECT_NEAR(PositionOf(foe).x, 1.5f + 1.25f, 0.1f);
}

TEST_F(Effects, ATauntBreaksTheSwingAndTurnsTheTarget) {
    const Entity partner = AddIdler(GUARD, {0, 5});
    const Entity slime = AddUnit(SLIME, {-1.5f, 0});
    // Waits until the slime is in the middle of a skill; a taunt before that would have no swing
    // to break, and the next check would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return Get<CombatComponent>(slime).isProcessingSkill(); }));
    Cast(partner, slime, {TAUNT});
    EXPECT_FALSE(Get<CombatComponent>(slime).isProcessingSkill());
    EXPECT_EQ(Get<CombatComponent>(slime).targetEntity, partner);
    EXPECT_EQ(StateOf(slime), UnitBrainState::Follow);
}

TEST_F(Effects, SkillsAreHastenedReadiedAndForced) {
    const Entity partner = AddIdler(GUARD, {0, 5}, {SLOW_SKILL});
    // The long cooldown of 50 keeps the skill from becoming ready by itself, and is read first
    // because HASTEN is measured against it.
    const float coolDown = AbilityOf(partner, SLOW_SKILL).coolDown;
    // Given by hand, so that READY has something to clear.
    AbilityOf(partner, NO_ATTACK).coolDown = 9;
    Cast(hero, partner, {HASTEN, READY, FORCE});
    EXPECT_FLOAT_EQ(AbilityOf(partner, SLOW_SKILL).coolDown, coolDown - 1);
    EXPECT_EQ(AbilityOf(partner, NO_ATTACK).coolDown, 0);
    EXPECT_TRUE(AbilityOf(partner, SLOW_SKILL).forceTrigger);
}

TEST_F(Effects, BuffsAreDispelledRefreshedAndUnstacked) {
    Cast(hero, hero, {}, {CURSE, DOOM, MIGHT, MIGHT});
    // DISPEL reaches level 2: CURSE goes, DOOM at level 3 stays, and MIGHT stays because it is
    // positive.
    Cast(hero, hero, {DISPEL});
    ASSERT_EQ(BuffCount(hero), 2U);

    ActionFlow flow = FlowFrom(hero, hero);
    // Both effects work on the buff named in the flow or its row. MIGHT was added last, so it is
    // at the back of the list.
    flow.buffEntity = Get<BuffManagerComponent>(hero).allBuffs.back();
    Apply(flow, {REFRESH});
    RunFrames();
    // With a base of 10 and one more base for each stack, 40 means three stacks: the refresh has
    // added one to the two.
    EXPECT_EQ(Stats(hero).FinalAP(), 40);
    Apply(flow, {RESTACK});
    RunFrames();
    // Clearing goes down to one stack, not to none, so 10 + 10 remains.
    EXPECT_EQ(Stats(hero).FinalAP(), 20);
}

TEST_F(Effects, StolenFruitIsBookedAndAnnounced) {
    int announced = 0;
    scene->Subscribe<BattleEventStealCurrency>(scene.Get(),
                                               [&](BattleEventStealCurrency event) { announced += event.currency; });
    Cast(hero, foe, {STEAL, STEAL});
    EXPECT_EQ(Single<LootLedger>().GetDropCoinCount(), 10);
    EXPECT_EQ(announced, 10);
}

TEST_F(Effects, EveryEffectCopesWithACasterOrTargetThatIsGone) {
    const Entity gone = AddIdler(GUARD, {0, 5});
    const Entity partner = AddIdler(GUARD, {0, -5}, {SLOW_SKILL});
    // Both flows are made while the unit still exists, and so keep hold of an entity that is
    // destroyed before they are used.
    const ActionFlow fromGone = FlowFrom(gone, partner);
    const ActionFlow atGone = FlowFrom(partner, gone);
    world.Destroy(gone);
    for (int effect = SUMMON; effect < UNSUPPORTED; ++effect) {
        // HIT follows each effect and a buff goes along, so that damage and buffs meet the missing
        // unit as well.
        EXPECT_NO_THROW(Apply(fromGone, {effect, HIT}, {CURSE})) << effect;
        EXPECT_NO_THROW(Apply(atGone, {effect, HIT}, {CURSE})) << effect;
    }
}

TEST_F(Effects, ABadRowIsReportedOnceAndBlocksNothing) {
    EXPECT_THAT([&] { Cast(hero, foe, {UNSET}); }, ThrowsError("未配置 Effect Type!, SkillEffectId:116"));
    EXPECT_THAT([&] { Cast(hero, foe, {NOBODY}); }, ThrowsError("没有填召唤Id, effectId:117"));

    ActionFlow flow = FlowFrom(hero, foe);
    // The enumerator is turned into an int because the elements of such a list must share one
    // type.
    for (const int effect : {int{UNSUPPORTED}, HIT}) {
        flow.effectIds = {effect};
        QueueFlow(world, world.Create(), flow);
    }
    RunFrames(5);
    // A direct Cast hands the error to its caller, while a queued flow has it logged by the frame.
    // One entry after five frames shows that the flow is not tried again, and the HIT queued
    // behind it still lands.
    EXPECT_EQ(log.TakeErrors("SkillEffectId: 115, EffectType: TransferPositiveBuff"), 1);
    EXPECT_EQ(HpOf(foe), 90);
}

}  // namespace
}  // namespace hx
