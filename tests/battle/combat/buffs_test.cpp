/*
 * Puts buffs on units in a running fight and checks how long they last, when their triggers fire
 * and what they leave behind. The rows define one buff per behaviour, and the tests apply them
 * through the action system without waiting for a frame, then let time pass. Effects are read from
 * health, attributes, brain state, renderer and navigation agent. The caster and the bearer of a
 * buff are often different units, and several tests depend on which of the two is asked.
 */
#include "battle/combat/combat_test.h"
#include "battle/combat/weather_system.h"
#include "battle/data/records/alert_component.h"
#include "battle/flow/time_system.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"

namespace hx {
namespace {

// The values are the BuffUniqueId of the rows. BuffId is a separate key that several rows share,
// and it selects the buffTypes entry with the refresh and tenacity rules.
enum Buff { POISON = 100, STUN, VIGOUR, GHOST, FUSE, PACT, FURY, HEX, HUNT };

// Rows merged from an anchor keep what they do not override. That is why BanBehaviour is set to 0
// where the stun's ban must not carry over, and why FUSE and PACT never run out by themselves.
constexpr const char* ROWS = R"(
triggers:
  - {TriggerId: 100, TriggerType: CoolDown, InitCoolDownTime: 0.5, CoolDownTime: 1, TriggerRate: 10000}
  - {TriggerId: 101, TriggerType: Delay, DelayTime: 0.5, TriggerRate: 10000}
selections: [{Id: 100, SkillTargetSelectType: BuffOwner}, {Id: 101, SkillTargetSelectType: RandomEnemy}]
alerts: [{AlertId: 100, AlertType: SpecialTargetLocked, AlertAsset: Assets/Package/Test/Alert.prefab}]
bans:
  - {BanBehaviourId: 100, BanBehaviours: [Attack, UseSkill, Move], StateName: lose}
  - {BanBehaviourId: 101, BanBehaviours: [Invisibility, NoCollisionShape]}
buffTypes:
  - {BuffId: 1004, RefreshType: ReplaceOld, IsReduceByTenacity: true}
  - {BuffId: 100, RefreshType: Independency, IsPositive: true}
buffs:
  - {BuffUniqueId: 100, BuffId: 1004, DestroyType: CountDown, LifeTime: 4, TriggerId: 100, EffectIds: 1}
  - &buff {BuffUniqueId: 101, BuffId: 100, DestroyType: CountDown, LifeTime: 1, BanBehaviour: 100}
  - {<<: *buff, BuffUniqueId: 102, BanBehaviour: 0, TargetAttribute: MaxHPUpRate_battleBuff, UpdateTiming: WhenAdd, Expression: 1}
  - {<<: *buff, BuffUniqueId: 103, BanBehaviour: 101}
  - &lasting {BuffUniqueId: 104, BuffId: 100, DestroyType: Never, TriggerId: 101, EffectIds: 1}
  - {<<: *lasting, BuffUniqueId: 105, TriggerId: 100, TargetSelectId: 100}
  - {BuffUniqueId: 106, BuffId: 100, DestroyType: Never, TargetAttribute: AttackRangeAddRate, UpdateTiming: EachFrame,
     Expression: 1-targetHpPercent}
  - {<<: *lasting, BuffUniqueId: 107, TriggerId: 100, TargetSelectId: 101, TriggerCondition: targetHP<100, DestroyWhenTrigger: true}
  - {<<: *buff, BuffUniqueId: 108, BanBehaviour: 0, AlertId: 100, ChangeTargetWhenSpecialDead: true}
)";

class RunningBuffs : public CombatTest {
protected:
    RunningBuffs() : CombatTest(ROWS) {}
};

// The caster is dead and removed long before the poison ends, so the buff cannot lean on it. Ticks
// at 0.5, 1.5, 2.5 and 3.5 seconds fit into the lifetime of 4, and four times ten leaves 60.
TEST_F(RunningBuffs, PoisonOutlivesItsRecycledCaster) {
    Cast(foe, hero, {}, {POISON});
    Kill(foe);
    RunFrames();
    EXPECT_TRUE(Get<CombatComponent>(hero).hasDebuff);
    RunSeconds(4.2f);
    EXPECT_FALSE(world.Exists(foe));
    EXPECT_EQ(HpOf(hero), 60);
    EXPECT_FALSE(Get<CombatComponent>(hero).hasDebuff);
}

// The base lifetime is 4 seconds. Heat halves it to 2, snow stretches it to 6, and a tenacity of
// 0.5 takes off half. A tenacity of 2 must end at zero just like 1, not at a negative time.
TEST_F(RunningBuffs, WeatherTenacityAndImmunityChangeHowLongOneLasts) {
    const struct {
        WeatherType weather;
        float tenacity;
        bool isImmune;
        float seconds;
    } cases[] = {{WeatherType::Hot, 0, false, 2},      {WeatherType::Snowy, 0, false, 6},
                 {WeatherType::Windy, 0.5f, false, 2}, {WeatherType::Sunny, 1, false, 0},
                 {WeatherType::Sunny, 2, false, 0},    {WeatherType::Sunny, 0, true, 0}};
    for (const auto& test : cases) {
        WeatherSystem::weatherType = test.weather;
        // Health is restored for each case, since the poison of earlier ones would otherwise add
        // up.
        Stats(foe).HP = 100;
        Stats(foe).SetValue(AttributeType::Tenacity, test.tenacity);
        Cast(hero, foe, {}, {POISON});
        // Immunity is forced after the cast, so it has to remove a debuff that is already there.
        if (test.isImmune) Get<NegativeBuffImmunity>(foe).Force();
        const float start = Single<TimeSystem::Singleton>().gameTime;
        ASSERT_TRUE(RunUntil([&] { return BuffCount(foe) == 0; }));
        EXPECT_NEAR(Single<TimeSystem::Singleton>().gameTime - start, test.seconds, 0.05f) << &test - cases;
    }
}

// FUSE hits its bearer once after 0.5 seconds. PACT sits on the foe but strikes the partner who
// cast it, at 0.5 and 1.5 seconds, hence 80. HEX stays quiet although the foe is already below
// 100, because its condition looks at the hero who bears it.
TEST_F(RunningBuffs, TriggersFireOnceAtTheirOwnerOrWhenTheirConditionHolds) {
    const Entity partner = AddIdler(GUARD, {0, 3});
    Cast(partner, foe, {}, {FUSE, PACT});
    AddBuff(hero, HEX);
    RunSeconds(2);
    EXPECT_EQ(HpOf(foe), 90);
    EXPECT_EQ(HpOf(partner), 80);

    // One lost point meets the condition of HEX, which hits the only enemy once and destroys
    // itself. The buff left on the foe is the spent FUSE.
    Stats(hero).HP = 99;
    Kill(partner);
    RunFrames(3);
    EXPECT_EQ(HpOf(foe), 80);
    EXPECT_EQ(BuffCount(hero), 0U);
    EXPECT_EQ(BuffCount(foe), 1U) << "the pact ends with its owner";
}

// VIGOUR doubles the maximum to 200 and the added hundred also goes to current health, so 50
// becomes 150. FURY is evaluated per frame and sees the new share: 1 - 150/200 = 0.25. When VIGOUR
// ends, the maximum falls back but health is not cut.
TEST_F(RunningBuffs, AttributesFollowTheirBuffs) {
    Stats(hero).HP = 50;
    Cast(hero, hero, {}, {VIGOUR, FURY});
    RunFrames(2);
    EXPECT_EQ(HpOf(hero), 150);
    EXPECT_FLOAT_EQ(Get<CombatComponent>(hero).attackRangeAddRate, 0.25f);
    RunSeconds(1.1f);
    EXPECT_EQ(Stats(hero).FinalMaxHP(), 100);
    EXPECT_EQ(HpOf(hero), 150);
}

// The stun arrives in mid-swing and lasts one second. At 0.9 seconds no damage has come through,
// and the later hit belongs to a new swing.
TEST_F(RunningBuffs, AStunBreaksTheSwingAndHoldsTheUnitUntilItEnds) {
    const Entity slime = AddUnit(SLIME, {-1.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return Get<CombatComponent>(slime).isProcessingSkill(); }));
    AddBuff(slime, STUN);
    RunSeconds(0.9f);
    EXPECT_EQ(StateOf(slime), UnitBrainState::BuffAnimState);
    EXPECT_EQ(HpOf(hero), 100);
    EXPECT_TRUE(RunUntil([&] { return HpOf(hero) == 90; }));
}

// Both units are ghosts, so the hero finds no target. The foe dies while its buff is active: the
// living hero gets back its opacity and radius, but the corpse must not return to the navigation
// layers.
TEST_F(RunningBuffs, AGhostIsFaintAndBodilessAndItsCorpseStaysSo) {
    AddBuff(hero, GHOST);
    AddBuff(foe, GHOST);
    RunFrames(2);
    EXPECT_EQ(world.Attached<Renderer>(hero)->Overrides().GetFloat(ShaderProperty::Alpha), 0.5f);
    EXPECT_EQ(Get<AgentShape>(hero).radius, 0);
    EXPECT_FALSE(Get<CombatComponent>(hero).hasTargetEntity());
    Kill(foe);
    RunSeconds(1.1f);
    EXPECT_EQ(world.Attached<Renderer>(hero)->Overrides().GetFloat(ShaderProperty::Alpha), 1);
    EXPECT_EQ(Get<AgentShape>(hero).radius, 0.5f);
    EXPECT_EQ(Get<Agent>(foe).layers, NavigationLayers::None);
}

TEST_F(RunningBuffs, AMarkMovesOnFromTheDeadAndEndsWithItsBuff) {
    const Entity prey = AddIdler(GUARD, {0, 5});
    ActionFlow flow = FlowFrom(foe, foe);
    // The buff lands on the foe itself, while the mark follows this separate entity.
    flow.specialEntity = prey;
    Apply(flow, {}, {HUNT});
    const Entity mark = world.Entities<AlertComponent>().at(0);
    RunFrames();
    EXPECT_EQ(PositionOf(mark), PositionOf(prey));

    // After the prey's death the hero is the only opponent left, so the mark must jump to it. One
    // more second exceeds the buff's lifetime.
    Kill(prey);
    RunFrames(3);
    EXPECT_EQ(PositionOf(mark), PositionOf(hero));
    RunSeconds(1);
    EXPECT_FALSE(world.Exists(mark));
}

}  // namespace
}  // namespace hx
