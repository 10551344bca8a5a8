/*
 * Checks what a hit or a heal does from the moment an effect fires to the number shown over the
 * unit. The rows in ROWS are the whole game data each test adds; the enums name their ids, and
 * Strike, Cast or Apply send a flow from one unit to another. Strike stands for an attack, which
 * can be dodged and wakes melee hooks, while Cast stands for a skill. Tests then read HP, shields
 * and buff counts, or step the action system through the fixture's helpers to see which numbers
 * appear, where, and whose they are.
 */
#include <algorithm>
#include <functional>

#include "battle/base/battle_define.h"
#include "battle/combat/combat_test.h"
#include "battle/combat/death/death_system.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/weather_system.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/health_marks.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/flow/time_system.h"
#include "engine/ecs/local_transform.h"

namespace hx {
namespace {

using testing::ElementsAre;

// The offset is captured by value, because the matcher is kept by the assertion after the argument
// is gone. The tolerance of 1e-4 absorbs the rounding left when a unit's own place is subtracted.
auto IsAt(Vec3 offset) {
    return testing::Truly([offset](Vec3 place) { return Distance(place, offset) < 1e-4f; });
}

// The values count up from 100 in step with the SkillEffectId rows in ROWS, so FLAME is row 100
// and AIM_TRUE row 114. A name put in the middle shifts all that follow onto other rows without
// any compile error; add at the end, with its row.
enum Effect {
    FLAME = 100,
    TICKLE,
    SPARK,
    HEAL,
    OVERHEAL,
    BONUS,
    WEAKEN,
    GUARD_WARD,
    DRAIN,
    PRICK,
    SHIELD,
    FILL,
    BASH,
    PURGE,
    AIM_TRUE
};
// These are BuffUniqueId values, again in row order from 100. They share their numbers with
// Effect, so an id has a meaning only together with the call it is passed to.
enum Listener { THORNS = 100, ON_HIT, SOFTEN, GUARDIAN, ECHO, SECOND_WIND, ONE_SHOT, PURGER, SHOWY_THORNS, KEEN_EYE };
// Kept out of Listener because its row has no trigger: it raises maximum HP for as long as it is
// held.
constexpr int HEARTY = 110;
constexpr int RETALIATE = 100;

// YAML anchors keep the rows short: a row with "<<" takes over the anchored row and overrides the
// keys it states itself. An unchanged buff row therefore fires on trigger 100, aims at the other
// party of the blow and deals the 3 damage of effect 109, which is exactly what THORNS is.
// Changing an anchored row changes each row that merges it.
constexpr const char* ROWS = R"(
effects:
  - {SkillEffectId: 100, EffectType: Damage, DamageType: Fire, ExtraDamageTypes: [Frost, Blunt], Expression: 20}
  - {SkillEffectId: 101, EffectType: Damage, DamageType: Sharp, Expression: 0.4}
  - {SkillEffectId: 102, EffectType: Damage, DamageType: Lightning, Expression: selfATK}
  - {SkillEffectId: 103, EffectType: Cure, Expression: 30}
  - {SkillEffectId: 104, EffectType: CureAndAddShield, Expression: 30}
  - {SkillEffectId: 105, EffectType: ModifyFinalFlowNum, Expression: 5}
  - {SkillEffectId: 106, EffectType: ModifyFinalFlowNum, Expression: 0-500}
  - {SkillEffectId: 107, EffectType: TransferLethalDamage}
  - {SkillEffectId: 108, EffectType: LifeSteal, Expression: 80}
  - {SkillEffectId: 109, EffectType: Damage, DamageType: Sharp, Expression: 3}
  - {SkillEffectId: 110, EffectType: AddShield, Expression: 20}
  - {SkillEffectId: 111, EffectType: FillShieldPoint, Expression: 50}
  - {SkillEffectId: 112, EffectType: ClearShieldPointMakeDamage, DamageType: Blunt, Expression: selfShieldPoint}
  - {SkillEffectId: 113, EffectType: DispelPosBuff, Expression: 9}
  - {SkillEffectId: 114, EffectType: ModifyCritNum, Expression: 1.9}
triggers:
  - &hook {TriggerId: 100, TriggerType: ActionPoint, ActionPointType: MeleeAttackPostReceiveDamage, TriggerRate: 10000}
  - {<<: *hook, TriggerId: 101, ActionPointType: MeleeAttackPostCauseDamage}
  - {<<: *hook, TriggerId: 102, ActionPointType: GlobalPreReceiveDeath}
  - {<<: *hook, TriggerId: 103, ActionPointType: GlobalAttackPostCauseDamage}
  - {<<: *hook, TriggerId: 105, ActionPointType: MeleeAttackPreCauseDamage}
  - {TriggerId: 104, TriggerType: OnCollision, CollisionFilterType: Enemy, TriggerRate: 10000}
selections:
  - {Id: 100, SkillTargetSelectType: ActionPointOther}
  - {Id: 101, SkillTargetSelectType: ActionPointSelf}
  - {Id: 102, SkillTargetSelectType: RandomEnemy}
  - {Id: 103, SkillTargetSelectType: ActionPointAll}
bullets:
  - {ClipId: 246, AssetPath: Assets/Package/Test/Plain.prefab, ScaleType: TemplateSize, MoveType: Stay, TriggerId: 104,
     DestroyType: Arrive, CollisionShapeType: Sphere, Radius: 2}
skills:
  - {SkillUniqueId: 100, Level: 1, SkillType: Skill, SkillSpellType: Passive, Effects: 109, TargetSelectId: 102, TriggerId: 100}
buffTypes:
  - &kind {BuffId: 100, RefreshType: Independency, IsPositive: true}
  - {<<: *kind, BuffId: 101, AssetPath: Assets/Package/Test/Plain.prefab}
buffs:
  - &buff {BuffUniqueId: 100, BuffId: 100, DestroyType: Never, TriggerId: 100, TargetSelectId: 100, EffectIds: 109}
  - {<<: *buff, BuffUniqueId: 101, TriggerId: 101, EffectIds: 105}
  - {<<: *buff, BuffUniqueId: 102, EffectIds: 106}
  - {<<: *buff, BuffUniqueId: 103, TriggerId: 102, TargetSelectId: 101, EffectIds: 107}
  - {<<: *buff, BuffUniqueId: 104, TriggerId: 103, TargetSelectId: 103}
  - {<<: *buff, BuffUniqueId: 105, TargetSelectId: 101, EffectIds: 103}
  - {<<: *buff, BuffUniqueId: 106, DestroyWhenTrigger: true}
  - {<<: *buff, BuffUniqueId: 107, TargetSelectId: 101, EffectIds: 113}
  - {<<: *buff, BuffUniqueId: 108, BuffId: 101}
  - {<<: *buff, BuffUniqueId: 109, TriggerId: 105, EffectIds: 114}
  - {BuffUniqueId: 110, BuffId: 100, DestroyType: Never, TargetAttribute: MaxHPUpRate_battleBuff, UpdateTiming: WhenAdd,
     Expression: 1}
  - {BuffUniqueId: 30002, BuffId: 100, DestroyType: Never}
)";

// The helpers read numbers as SpawnComponent records with a text, so a number is seen as soon as
// it is asked for and nothing has to be drawn.
class Damage : public CombatTest {
protected:
    Damage() : CombatTest(ROWS) {}

    /// The texts of the numbers that the next frames would show, in order.
    std::vector<std::string> ShownNumbers(int frames) {
        std::vector<std::string> texts;
        for (int frame = 0; frame < frames; ++frame) {
            // Just the action system is stepped, so no unit acts on its own meanwhile. That also
            // leaves the clock standing, which is why it is moved by hand, 0.02 for each frame.
            world.GetSystem<ActionSystem>().OnUpdate();
            Single<TimeSystem::Singleton>().gameTime += 0.02f;
        }
        // Nothing is removed here, so numbers from an earlier call that still exist are listed
        // again.
        world.Each<SpawnComponent>([&](Entity, const SpawnComponent& spawn) {
            if (!spawn.damageNumberText.empty()) texts.push_back(spawn.damageNumberText);
        });
        return texts;
    }

    /// Whose the numbers are that the next frames show, in order; they are then cleared away.
    std::vector<NumberFocus> FociShown(int frames) {
        ShownNumbers(frames);
        std::vector<NumberFocus> foci;
        std::vector<Entity> shown;
        world.Each<SpawnComponent>([&](Entity number, const SpawnComponent& spawn) {
            if (spawn.damageNumberText.empty()) return;
            foci.push_back(spawn.numberFocus);
            // Gathered first and destroyed after the walk, so that the world does not change while
            // Each goes through it.
            shown.push_back(number);
        });
        for (const Entity number : shown) world.Destroy(number);
        return foci;
    }

    /// Where the numbers of that text over the unit stand, from the unit's own number place, lowest first.
    std::vector<Vec3> PlacesOver(Entity unit, std::string_view text) const {
        // Two units can carry the same text at once, so the distance in x tells them apart: the
        // hero and the foe stand further apart than this, and a number keeps close to its unit's
        // x.
        constexpr float BESIDE = 0.5f;
        const Vec3 base = PositionOf(unit) + Get<RenderDataComponent>(unit).hurtNumOffset;
        std::vector<Vec3> places;
        world.Each<SpawnComponent, LocalTransform>([&](Entity, const SpawnComponent& spawn, const LocalTransform& at) {
            if (spawn.damageNumberText == text && std::abs(at.position.x - base.x) < BESIDE)
                places.push_back(at.position - base);
        });
        std::ranges::sort(places, {}, &Vec3::z);
        return places;
    }
};

TEST_F(Damage, ArmourElementCritAndWeatherAllMultiply) {
    const auto armor = static_cast<size_t>(ArmorType::NoArmor);
    // The tables and the weather are static, so these values hold for each blow in the test,
    // whoever strikes.
    BattleDefine::ArmorDefenseRate[armor] = 0.5f;
    // Both extra damage types of FLAME get a 2, yet the product below holds a single factor of 2,
    // not 4.
    for (const DamageType type : {DamageType::Frost, DamageType::Blunt})
        BattleDefine::ArmorDamageReduction[static_cast<size_t>(type)][armor] = 2;
    BattleDefine::ArmorDamageCounterType[static_cast<size_t>(DamageType::Frost)][armor] = HurtDamageCounterType::Huge;
    Stats(hero).SetValue(AttributeType::FireDamageRate, 1.5f);
    Stats(hero).SetValue(AttributeType::Crit, 1);
    Stats(hero).SetValue(AttributeType::CritDamageMult, 2);
    Stats(foe).SetValue(AttributeType::ReductionRate_attack, 0.25f);
    WeatherSystem::weatherType = WeatherType::Hot;

    Strike(hero, foe, {FLAME});  // 20 x 0.5 x 2 x 1.5 x 2 x 0.25 x 1.3
    EXPECT_EQ(HpOf(foe), 100 - 19);
    // Without the crit of 2 and the reduction of 0.25 the product is 20 x 0.5 x 2 x 1.5 x 1.3 =
    // 39.
    Cast(hero, foe, {FLAME});  // a skill neither crits nor meets the reduction of attacks
    EXPECT_EQ(HpOf(foe), 81 - 39);
    // The foe has no bonus to fire either, which leaves 20 x 0.5 x 1.3 = 13.
    Cast(foe, hero, {FLAME});  // the armour table spares the player's side
    EXPECT_EQ(HpOf(hero), 100 - 13);
    // The second number over the foe waits behind the first, so the hero's, though dealt last,
    // comes before it. The M stands on the two blows that met the Huge entry of the armour table.
    EXPECT_THAT(ShownNumbers(4), ElementsAre("M-19", "+-13", "M-39"));
}

TEST_F(Damage, TheShieldGoesFirstAndTheHeroMakesALastStand) {
    struct Case {
        Entity target;
        int hp, shield, effect, hpAfter, shieldAfter;
    };
    const Entity partner = AddIdler(GUARD, {0, 3});
    constexpr int LETHAL = 2;
    // The rows fix the borders. A shield of 9 lets 1 of 10 through, a damage of 0.4 still costs 1
    // HP, and the last stand keeps the hero at 1 from 31 HP but not from 30, while the partner
    // gets none even at 100. The hero is also the caster, so the row that kills him must stay
    // last.
    for (const Case& test :
         {Case{foe, 100, 10, HIT, 100, 0}, Case{foe, 100, 9, HIT, 99, 0}, Case{foe, 100, 0, TICKLE, 99, 0},
          Case{partner, 100, 0, LETHAL, 0, 0}, Case{hero, 31, 0, LETHAL, 1, 0}, Case{hero, 30, 0, LETHAL, 0, 0}}) {
        Stats(test.target).HP = test.hp;
        Stats(test.target).Shield = test.shield;
        Cast(hero, test.target, {test.effect});
        EXPECT_EQ(HpOf(test.target), test.hpAfter);
        EXPECT_EQ(Stats(test.target).Shield, test.shieldAfter);
        EXPECT_EQ(IsAlive(test.target), test.hpAfter > 0);
    }
}

TEST_F(Damage, OnlyAttacksAreDodgedAndAMissIsStillBooked) {
    Stats(hero).SetValue(AttributeType::Dodge, 1);
    Strike(foe, hero);
    EXPECT_EQ(HpOf(hero), 100);
    Cast(foe, hero, {HIT});
    EXPECT_EQ(HpOf(hero), 90);
    // The 20 are the 10 that missed plus the 10 that landed, although HP fell by 10 alone.
    EXPECT_EQ(ECSScene::battleStatistics->actors.at(Get<Unit>(hero).instId).damageReceived, 20);
    EXPECT_THAT(ShownNumbers(1), ElementsAre("Miss", "+-10"));
}

TEST_F(Damage, AUnitsNumbersStandEachAboveTheLastWhileAMissShowsAtOnceNearItsPlace) {
    for (int hit = 0; hit < 3; ++hit) Cast(hero, foe, {HIT});
    Cast(foe, hero, {HIT});
    Stats(foe).SetValue(AttributeType::Dodge, 1);
    Strike(hero, foe);
    // Five frames are enough for all three queued hits; the places below show that each later one
    // is put 0.5 higher in z and 0.01 further in y.
    ShownNumbers(5);
    EXPECT_THAT(PlacesOver(foe, "+-10"),
                ElementsAre(IsAt({0.1f, 0, 0}), IsAt({0.1f, 0.01f, 0.5f}), IsAt({0.1f, 0.02f, 1})));
    EXPECT_THAT(PlacesOver(hero, "+-10"), ElementsAre(IsAt({0.1f, 0, 0})));
    // A miss takes no step in the pile and lacks the fixed 0.1 in x; it lands within 0.025 of the
    // place on either side, hence the bounds instead of an exact match.
    const std::vector<Vec3> miss = PlacesOver(foe, "Miss");
    ASSERT_EQ(miss.size(), 1U);
    EXPECT_LE(std::abs(miss[0].x), 0.025f);
    EXPECT_EQ(miss[0].y, 0);
    EXPECT_LE(std::abs(miss[0].z), 0.025f);

    // After this pause the pile starts again from the bottom. The old three are still in the
    // world, so the lowest place is found twice below.
    Single<TimeSystem::Singleton>().gameTime += 0.4f;
    Cast(hero, foe, {HIT});
    ShownNumbers(1);
    EXPECT_THAT(PlacesOver(foe, "+-10"),
                ElementsAre(IsAt({0.1f, 0, 0}), IsAt({0.1f, 0, 0}), IsAt({0.1f, 0.01f, 0.5f}), IsAt({0.1f, 0.02f, 1})));
}

TEST_F(Damage, ANumberKnowsWhetherTheHeroStruckOrTookIt) {
    struct Case {
        Entity owner, target;
        int effect;
        NumberFocus focus;
    };
    const Entity partner = AddIdler(GUARD, {0, 3});
    using enum NumberFocus;
    // The target decides first: whatever lands on the hero is OnHero, his own heal included. Own
    // is left for damage he deals to others, and a heal he gives to the partner counts as Aside.
    for (const Case& test : {Case{hero, foe, HIT, Own}, Case{partner, foe, HIT, Aside}, Case{foe, partner, HIT, Aside},
                             Case{foe, hero, HIT, OnHero}, Case{hero, hero, HEAL, OnHero},
                             Case{partner, hero, HEAL, OnHero}, Case{hero, partner, HEAL, Aside}}) {
        Cast(test.owner, test.target, {test.effect});
        // FociShown clears the numbers away, so each round sees its own number and no earlier one.
        EXPECT_THAT(FociShown(3), ElementsAre(test.focus)) << "effect " << test.effect;
    }
    Stats(hero).SetValue(AttributeType::Dodge, 1);
    Strike(foe, hero);
    Strike(hero, foe, {DRAIN});
    // The miss and the returned life are both on the hero and the drain on the foe is his own,
    // which makes three numbers from two strikes. Their order does not matter here.
    EXPECT_THAT(FociShown(3), testing::UnorderedElementsAre(OnHero, Own, OnHero));
}

TEST_F(Damage, HealsMergeIntoOneNumberAndShieldsFillAndBurst) {
    Stats(hero).HP = 50;
    // The first 30 bring HP to 80. The next 30 fill the missing 20 and the remaining 10 become
    // shield, but the number shows the full 60.
    Cast(hero, hero, {HEAL, OVERHEAL});
    EXPECT_EQ(HpOf(hero), 100);
    EXPECT_EQ(Stats(hero).Shield, 10);
    EXPECT_THAT(ShownNumbers(2), ElementsAre("+60"));

    // FILL raises the shield to 50 and adds nothing above that: 10 becomes 50, SHIELD makes it 70,
    // and the second FILL leaves it there.
    Cast(hero, hero, {FILL, SHIELD, FILL});
    EXPECT_EQ(Stats(hero).Shield, 70);
    // The damage is the caster's own shield, so it has to be worked out before the shield is
    // cleared: 70 off the foe, and 0 left.
    Cast(hero, foe, {BASH});
    EXPECT_EQ(Stats(hero).Shield, 0);
    EXPECT_EQ(HpOf(foe), 30);
}

TEST_F(Damage, AnAttackSplashesInFrontAndStealsLifeFromItsOwnTargetOnly) {
    const Entity beside = AddIdler(DUMMY, {1.5f, 1.2f});
    const Entity behind = AddIdler(DUMMY, {-2, 0});
    RunFrames();
    Stats(hero).HP = 50;
    Stats(hero).SetValue(AttributeType::Vampire, 0.5f);
    Stats(hero).SetValue(AttributeType::SplatterRadius, 3);
    // 120 degrees means 60 to either side. The dummy beside is about 39 degrees off the line to
    // the foe; the one behind is near enough for the radius of 3 but on the wrong side.
    Stats(hero).SetValue(AttributeType::SplatterSectorAngle, 120);
    Stats(hero).SetValue(AttributeType::SplatterDamageMult, 0.5f);
    ActionFlow flow = AttackFrom(hero, foe);
    flow.canSplatter = true;
    Apply(flow, {HIT});
    // The foe loses 10 and the dummy beside it half of that. Half of the 10 comes back as life, so
    // the hero has 55; the splash of 5 adds nothing to it.
    EXPECT_THAT((std::vector{HpOf(foe), HpOf(beside), HpOf(behind), HpOf(hero)}), ElementsAre(90, 95, 100, 55));
}

TEST_F(Damage, LightningStunsInSnowAndSpreadsOnceInRain) {
    WeatherSystem::weatherType = WeatherType::Snowy;
    Cast(hero, foe, {SPARK});
    // The row of SPARK names no buff, so the one counted here comes from the snow.
    EXPECT_EQ(BuffCount(foe), 1U);

    const Entity neighbour = AddIdler(DUMMY, {3, 0});
    WeatherSystem::weatherType = WeatherType::Rainy;
    Cast(hero, foe, {SPARK});
    RunFrames(10);
    // A loss of 3 means one spread; a second one, or one that passed back and forth, would take
    // more.
    EXPECT_EQ(HpOf(neighbour), 97);
    // A bullet still alive could strike again after the check.
    EXPECT_EQ(world.Count<BulletComponent>(), 0U);
}

TEST_F(Damage, ThornsABonusAndAGuardianWorkInsideOneAnother) {
    const Entity guardian = AddIdler(GUARD, {0, 3});
    AddBuff(guardian, GUARDIAN);
    AddBuff(hero, ON_HIT);
    AddBuff(foe, THORNS);
    Stats(hero).HP = 2;
    // ON_HIT raises the 10 to 15. THORNS then returns 3 to a hero with 2 HP, and the guardian's
    // hook, running inside that one, takes the 3 and leaves him at 1.
    Strike(hero, foe);
    EXPECT_THAT((std::vector{HpOf(foe), HpOf(hero), HpOf(guardian)}), ElementsAre(85, 1, 97));
    EXPECT_THAT(ShownNumbers(1), ElementsAre("+-15", "+-3"));

    // Exactly the 3 that the thorns deal, so the guardian falls to the damage he takes over, and
    // the hero is still saved by it.
    Stats(guardian).HP = 3;
    Strike(hero, foe);
    EXPECT_TRUE(IsAlive(hero));
    EXPECT_FALSE(IsAlive(guardian));

    Strike(hero, foe);
    EXPECT_FALSE(IsAlive(hero)) << "a dead guardian saves nobody";
}

TEST_F(Damage, AGuardianSavesTheVictimOfALifeSteal) {
    const Entity guardian = AddIdler(GUARD, {0, 3});
    AddBuff(guardian, GUARDIAN);
    Stats(hero).HP = 50;
    Stats(hero).Shield = 40;
    Stats(foe).HP = 10;
    // The drain of 80 goes past the shield. Were the shield spent first, 40 and 50 together would
    // outlast it and there would be no death to prevent; the shield of 40 must therefore come out
    // whole.
    Cast(foe, hero, {DRAIN});
    EXPECT_THAT((std::vector{HpOf(foe), HpOf(hero), Stats(hero).Shield}), ElementsAre(90, 1, 40));
}

TEST_F(Damage, WhatAHookDoesToTheTargetIsKeptAndAHitNeverHeals) {
    Stats(foe).HP = 50;
    AddBuff(foe, SECOND_WIND);
    Strike(hero, foe);
    // The heal runs inside the blow, before HP is lowered. The blow has to subtract from the HP
    // found after the hook; working from the earlier 50 would lose the 30.
    EXPECT_EQ(HpOf(foe), 50 + 30 - 10);

    AddBuff(hero, SOFTEN);
    // The hook turns 10 into -490, which must count as 0. The shield is checked too, because a
    // heal at full HP would spill over into it.
    Strike(foe, hero);
    EXPECT_EQ(HpOf(hero), 100);
    EXPECT_EQ(Stats(hero).Shield, 0);
}

TEST_F(Damage, AListenerActsForItsOwnSideAndAOneShotBuffEnds) {
    const Entity partner = AddIdler(GUARD, {0, 3}, {RETALIATE});
    AddBuff(partner, ONE_SHOT);
    Strike(foe, partner);
    Strike(foe, partner);
    // The partner's own skill answers both strikes and the buff just the first, which makes three
    // answers of 3.
    EXPECT_EQ(HpOf(foe), 100 - 3 * 3);
    EXPECT_EQ(BuffCount(partner), 0U);
}

TEST_F(Damage, AListenerThatFiresItselfIsCutOff) {
    AddBuff(hero, ECHO);
    Cast(hero, foe, {HIT});
    EXPECT_TRUE(log.Saw("hooks deep"));
    // The first hit costs 10. Each level of the hook then deals 3 to both units, 6 together, and
    // sets off one further level, so the loss grows in a straight line up to the depth limit.
    EXPECT_EQ(HpOf(foe) + HpOf(hero), 200 - 10 - 2 * 3 * ActionSystem::MAX_HOOK_DEPTH);
}

TEST_F(Damage, AResetDropsTheNumbersThatHooksHoldBack) {
    ActionFlow flow = FlowFrom(hero, foe);
    // Fired as if by a hook, the effect has its number held back for later. Without the reset the
    // next cast would bring it out as a second text.
    world.GetSystem<ActionSystem>().DoEffect(PRICK, flow, /*isFireByActionPoint=*/true);
    ActionSystem::Reset();
    Cast(hero, foe, {HIT});
    EXPECT_THAT(ShownNumbers(5), ElementsAre("+-10"));
}

TEST_F(Damage, AListenerThatAnEarlierOneEndsStillHasItsTurnWhetherOrNotItShows) {
    // The order of adding is the point: PURGER goes first and dispels all three buffs while the
    // blow is still calling its listeners. The other two must answer all the same, one without an
    // asset and one with.
    for (const int buff : {PURGER, THORNS, SHOWY_THORNS}) AddBuff(foe, buff);
    RunFrames();
    Strike(hero, foe);
    EXPECT_EQ(BuffCount(foe), 0U);
    EXPECT_EQ(HpOf(hero), 100 - 2 * 3);
}

TEST_F(Damage, AListenerCanMakeABlowCritical) {
    Stats(hero).SetValue(AttributeType::CritDamageMult, 2);
    AddBuff(hero, KEEN_EYE);
    Strike(hero, foe);
    // The hook supplies the crit, and the damage is 10 times the multiplier of 2. The 1.9 in the
    // effect row is no damage factor, or 81 would be left.
    EXPECT_EQ(HpOf(foe), 80);
}

// A bar that found nothing to show reads its unit's records again only once the unit is stirred, so every change to
// HP, shield, maximum HP or life must stir whom it changes, and nobody else.
TEST_F(Damage, EveryChangeToHealthOrLifeStirsTheUnitsItChanges) {
    const Entity guardian = AddIdler(GUARD, {0, 3});
    AddBuff(guardian, GUARDIAN);
    HealthMarks& marks = world.Held<HealthMarks>();
    // Makes every unit quiet, so that a mark found afterwards comes from the change under test.
    const auto settleAll = [&] {
        for (const Entity unit : {hero, foe, guardian}) marks.Settle(unit);
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        std::vector<Entity> stirred;
    };
    // The cases run in this order in one world and inherit each other's HP, shields and buffs. The
    // ones that end the fight or lay the foe down must stay at the end.
    const std::vector<Case> cases{
        {"a frame in which nothing happens", [&] { RunFrames(); }, {}},
        {"a hit", [&] { Strike(hero, foe); }, {foe}},
        {"a heal, even of nothing", [&] { Cast(hero, foe, {HEAL}); }, {foe}},
        {"a shield", [&] { Cast(hero, foe, {SHIELD}); }, {foe}},
        {"a shield filled", [&] { Cast(hero, foe, {FILL}); }, {foe}},
        {"a shield spent on a blow", [&] { Cast(foe, hero, {BASH}); }, {foe, hero}},
        {"a life stolen",
         [&] {
             Stats(hero).HP = 100;  // which no guardian need save
             // Settled again after the test's own write, so that the mark checked can come from
             // the drain alone.
             settleAll();
             Cast(foe, hero, {DRAIN});
         },
         {foe, hero}},
        {"a lethal blow that a guardian takes",
         [&] {
             // Low enough for a strike of 10 to be lethal, and too low for a last stand to step in
             // before the guardian.
             Stats(hero).HP = 2;
             settleAll();
             Strike(foe, hero);
         },
         {hero, guardian}},
        {"a higher maximum",
         [&] {
             AddBuff(foe, HEARTY);
             RunFrames();
         },
         {foe}},
        {"a level gained",
         [&] {
             Single<DropSystem::Singleton>().AddExp(100);
             RunFrames();
         },
         {hero}},
        {"a fight forced to its end", [&] { SettlementSystem::ForceWinLose(true); }, {foe}},
        {"a fall", [&] { DeathSystem::LayDown(world, foe); }, {foe}},
    };
    for (const Case& test : cases) {
        settleAll();
        test.make();
        for (const Entity unit : {hero, foe, guardian}) {
            // An equality, so it fails both ways: for a unit that should have been stirred and was
            // not, and for one stirred without cause.
            EXPECT_EQ(marks.IsSettled(unit), std::ranges::find(test.stirred, unit) == test.stirred.end())
                << test.change << ", unit " << unit.index;
        }
    }
}

}  // namespace
}  // namespace hx
