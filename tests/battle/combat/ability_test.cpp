/*
 * Tests how units prepare, queue, fire and break off skills in a running fight. The fixture starts
 * a fight with its own table rows; a test then adds units with chosen skills and either lets time
 * pass, asks through Ask whether a skill may go next, or fires one at once through Force. Results
 * are read from hit points, from the combat and ability components, or from the trigger queue.
 */
#include "battle/combat/abilities/ability_system.h"
#include "battle/combat/abilities/skill_retargeting.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "support/fight_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

// The numbers must match SkillUniqueId in the rows below, from 100 for SLAM to 109 for CHARGE, so
// a new skill belongs at the end of both. MOUNTED is reached through MountAbility: 108 of the
// bullet.
enum TestSkill { SLAM = 100, SECOND_SLAM, PULSE, SNIPE, VOLLEY, CURSE, AURA, CARRIER, MOUNTED, CHARGE };

// "<<: *slam" takes over the fields of the row marked &slam, and the fields written beside it win.
// SNIPE, for example, is PULSE with another target selection and trigger. A change to a marked row
// therefore changes the rows built on it too.
constexpr const char* ROWS = R"(
triggers:
  - {TriggerId: 100, TriggerType: CoolDown, CoolDownTime: 3, InitCoolDownTime: 3, TriggerRate: 10000}
  - {TriggerId: 101, TriggerType: Passive, TriggerRate: 10000}
  - {TriggerId: 102, TriggerType: CoolDown, CoolDownTime: 9, InitCoolDownTime: 0.5, TriggerRate: 10000}
selections:
  - {Id: 100, SkillTargetSelectType: FarthestEnemy, MultiTargetCount: 2}
  - {Id: 101, SkillTargetSelectType: RandomEnemy, MultiTargetCount: 9}
alerts: [{AlertId: 100, AlertType: Directly, AlertAsset: Assets/Package/Test/Alert.prefab, AlertParam0: 1, AlertParam1: 2, Param1MultSpeed: true}]
bullets:
  - {ClipId: 100, AssetPath: Assets/Package/Test/Plain.prefab, ScaleType: TemplateSize, MoveType: Stay, TriggerId: 3,
     DestroyType: CountDown, LifeTime: 5, CollisionShapeType: None, MountAbility: 108}
animations: [{ClipId: 100, PlayType: Once, PreAlertAnimationName: idle, TriggerAnimationName: swing_judge}]
executions: [{ExecutionId: 100, ClipType: CreateBullet, ClipId: 100}, {ExecutionId: 101, ClipType: Animation, ClipId: 100}]
skills:
  - &slam {SkillUniqueId: 100, SkillType: Skill, SkillSpellType: Passive, Executions: 1, TargetSelectId: 2, TriggerId: 100}
  - {<<: *slam, SkillUniqueId: 101}
  - &pulse {SkillUniqueId: 102, SkillType: Skill, SkillSpellType: Passive, Effects: 1, TargetSelectId: 30000, TriggerId: 100}
  - {<<: *pulse, SkillUniqueId: 103, TargetSelectId: 100, TriggerId: 3}
  - {<<: *pulse, SkillUniqueId: 104, TargetSelectId: 101, TriggerId: 3}
  - {<<: *pulse, SkillUniqueId: 105, TargetSelectId: 1, TriggerId: 3}
  - {<<: *pulse, SkillUniqueId: 106, TriggerId: 101}
  - {<<: *slam, SkillUniqueId: 107, Executions: 100, TargetSelectId: 30000, TriggerId: 101}
  - {<<: *slam, SkillUniqueId: 108, Executions: [], TriggerId: 102}
  - {<<: *slam, SkillUniqueId: 109, Executions: 101, AlertId: 100, TriggerId: 102}
)";

class Abilities : public FightTest {
protected:
    Abilities() { StartFight(ROWS); }

    // True means that the skill is now the prepared one; a refused skill goes into the unit's
    // queue.
    bool Ask(Entity unit, int skill) {
        return Get<CombatComponent>(unit).WantTriggerSkill(world, SkillOf(unit, skill), AbilityOf(unit, skill));
    }

    void Force(Entity unit, int skill) {
        AbilitySystem::ForceTriggerSkill(world, Get<AbilityManagerComponent>(unit), skill);
        // The frame lets the forced skill take effect before the caller looks at hit points.
        RunFrames();
    }
};

TEST_F(Abilities, AnAttackKeepsToItsCoolDownWhichAttackSpeedShortens) {
    const Entity slow = AddUnit(DUMMY, {1.5f, 0});
    const Entity fast = AddUnit(DUMMY, {101.5f, 0});
    AddUnit(GUARD, {0, 0});
    // The attributes are changed before the character is added. The two pairs stand a hundred
    // units apart and differ only in attack speed, so the ten extra points lost by the second
    // dummy come from its attacker's speed.
    CharacterInitData hasty = UnitData(GUARD, {100, 0});
    hasty.attributeContainer.SetValue(AttributeType::AS, 1.25f);
    scene->AddCharacter(hasty);
    RunSeconds(4.7f);
    EXPECT_EQ(HpOf(slow), 50);
    EXPECT_EQ(HpOf(fast), 40);
}

TEST_F(Abilities, ASkillTakesThePreparedAttacksTurnAndTheAttackFollows) {
    const Entity unit = AddUnit(GUARD, {0, 0}, {SWING, SLAM, SECOND_SLAM});
    // Gives the guard time to prepare its attack, on which the rest of the test builds.
    RunFrames(2);
    auto& combat = Get<CombatComponent>(unit);
    ASSERT_EQ(combat.wantTriggerSkillId, SWING);

    // The skill displaces the attack that was merely prepared, and the range becomes that of the
    // skill.
    EXPECT_TRUE(Ask(unit, SLAM));
    EXPECT_EQ(combat.AttackRange(), 6);
    // A second skill does not displace the first one. It waits in the queue, and the attack, asked
    // for next, lines up behind it.
    EXPECT_FALSE(Ask(unit, SECOND_SLAM));
    EXPECT_FALSE(Ask(unit, SWING));
    auto& queue = Get<SkillTriggerQueue>(unit);
    EXPECT_THAT(queue.skills, ElementsAre(SkillOf(unit, SECOND_SLAM), SkillOf(unit, SWING)));
    // Each turn brings its own reach: the slam's, the attack's own (0), and none (-1).
    for (const auto& [next, reach] : {std::pair{int{SECOND_SLAM}, 6.f}, {int{SWING}, 0.f}, {0, -1.f}}) {
        // Each call takes the front of the queue; with the queue empty the unit wants skill 0,
        // which is none.
        combat.PrepareForNextSkill(world, queue);
        EXPECT_EQ(combat.wantTriggerSkillId, next);
        EXPECT_EQ(combat.skillAttackRange, reach) << next;
    }
    EXPECT_TRUE(Ask(unit, SWING));
    // Asking again for the skill already prepared is granted too and changes nothing.
    EXPECT_TRUE(Ask(unit, SWING));
    EXPECT_EQ(combat.skillAttackRange, 0);
}

TEST_F(Abilities, ABrokenSkillIsReadyAgainAtOnce) {
    const Entity guard = AddUnit(GUARD, {0, 0});
    AddUnit(DUMMY, {1.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return Get<CombatComponent>(guard).isProcessingSkill(); }));
    // Breaking off clears the cool-down as well, so the unit may attack again without waiting, and
    // its brain returns to Idle.
    AbilitySystem::ForceStopAllSkill(world, guard);
    EXPECT_EQ(AbilityOf(guard, SWING).coolDown, 0);
    EXPECT_EQ(Get<UnitBrain>(guard).State(), UnitBrainState::Idle);
    EXPECT_FALSE(Get<CombatComponent>(guard).isProcessingSkill());
}

TEST_F(Abilities, APassiveFiresOnceAndASkillWithoutAnimationOnEveryCoolDown) {
    const Entity once = AddUnit(GUARD, {0, 0}, {SWING, AURA});
    const Entity often = AddUnit(GUARD, {50, 0}, {SWING, PULSE});
    // PULSE fires after 3 and 6 seconds and costs its own caster 2 x 10 points, while the passive
    // AURA costs 10 once. Half a second is left over so that the second pulse is surely done.
    RunSeconds(6.5f);
    EXPECT_EQ(HpOf(once), 90);
    EXPECT_EQ(HpOf(often), 80);
}

TEST_F(Abilities, RetargetingPicksTheFarthestOrEachCandidateOnce) {
    const Entity caster = AddUnit(HERO, {0, 0}, {SWING, SNIPE, VOLLEY});
    const std::vector enemies{AddUnit(DUMMY, {30, 0}), AddUnit(DUMMY, {-50, 0}), AddUnit(DUMMY, {0, 20})};
    // The new units must have been through a frame before the search for targets can be relied on.
    RunFrames();
    const auto picks = [&](int skill) {
        return SkillRetargeting(AbilityOf(caster, skill), lookup).RelocateActionFlowTargets(FlowFrom(caster, {}));
    };
    // The distances are 50, 30 and 20; SNIPE takes two targets, the farthest first.
    EXPECT_EQ(picks(SNIPE), (TargetList{enemies[1], enemies[0]}));
    // VOLLEY may pick nine but there are three enemies: each is picked once, in random order, and
    // none is repeated to fill the number.
    EXPECT_TRUE(std::ranges::is_permutation(picks(VOLLEY), enemies));

    Force(caster, SNIPE);
    EXPECT_THAT((std::vector{HpOf(enemies[0]), HpOf(enemies[1]), HpOf(enemies[2])}), ElementsAre(90, 90, 100));
}

TEST_F(Abilities, AForcedSkillFiresForTheDeadAndDoesNothingWithoutATarget) {
    const Entity caster = AddUnit(GUARD, {0, 0}, {SWING, CURSE, VOLLEY});
    RunFrames();
    // No enemy exists yet, so the skill finds no target and hurts nobody, its caster included.
    Force(caster, CURSE);
    EXPECT_EQ(HpOf(caster), 100);

    const Entity enemy = AddUnit(DUMMY, {30, 0});
    Kill(caster);
    RunFrames();
    // The caster must really be dead here, or the hit below would prove nothing.
    ASSERT_TRUE(Get<CombatComponent>(caster).isDead());
    Force(caster, VOLLEY);
    EXPECT_EQ(HpOf(enemy), 90);
}

TEST_F(Abilities, ASkillOnABulletCoolsDownAtThePlainRate) {
    AddUnit(GUARD, {0, 0}, {SWING, CARRIER});
    // The passive CARRIER creates the bullet, and the bullet brings its own ability.
    ASSERT_TRUE(RunUntil([&] { return world.Entities<BulletComponent, AbilityComponent>().size() == 1; }));
    const auto& mounted = Get<AbilityComponent>(world.Entities<BulletComponent>().front());
    RunSeconds(1.5f);
    // The ability first waits 0.5 s, fires, and starts its cool-down of 9; of the 1.5 s one second
    // is then left, and 9 - 1 = 8. The tolerance allows for the length of a frame. The bullet
    // lives 5 s, so it is still there.
    EXPECT_NEAR(mounted.coolDown, 8, 0.05f);
}

TEST_F(Abilities, AWarningPointsAtTheTargetAndGrowsWithTheCastersSpeed) {
    const Entity caster = AddUnit(GUARD, {0, 0}, {CHARGE, SWING});
    AddUnit(DUMMY, {1.5f, 0});
    RunFrames();
    const AbilityComponent& charge = AbilityOf(caster, CHARGE);
    // The warning is an entity that appears some time after the fight has begun, and the ability
    // keeps a handle to it.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(charge.alertEntity); }));
    const Ref<Transform> warning = world.Attached<Transform>(charge.alertEntity);
    EXPECT_LT(Distance(warning->Forward(), VEC_RIGHT), 0.01f);
    // AlertParam1 is 2 and Param1MultSpeed is set, so the length of 8 is 2 times the caster's
    // speed of 4.
    EXPECT_EQ(warning->Find("dirAlert")->LocalScale().x, 8);
}

}  // namespace
}  // namespace hx
