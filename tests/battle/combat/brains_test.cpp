/*
 * Plays small fights frame by frame to check how units choose targets, walk, give up, follow
 * scripted steps and pay for skills. The YAML rows are loaded by the fixture on top of the shared
 * battle data, and the enums give names to their ids. Tests then place units around the hero, set
 * a state or force a trigger, let time pass and read health, brain state or power. Most
 * expectations are counted in hits of ten health, so a missed or doubled hit shows as a wrong
 * total.
 */
#include "battle/combat/brain/ai_system.h"
#include "battle/combat/brain/unit_brain_job.h"
#include "battle/combat/combat_test.h"
#include "battle/data/records/ai_component.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/power_system.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "engine/navigation/agent.h"

namespace hx {
namespace {

using testing::ElementsAre;

// The values must match the AIId column in ROWS. SLAMMER reaches its unit through the role row
// with AI 100, while the others are started by Init.
enum Script { SLAMMER = 100, CYCLE, SPENT, BAD_JUMP, BAD_SKILL };
// These are SkillUniqueId values in ROWS, and they continue without a gap from 100, so a new skill
// row has to be added at the end of both.
enum BossSkill { SLAM = 100, FLURRY, SNAP_SHOT, LATE_SHOT, HERO_SHOT, HERO_VOLLEY, SCRIPTED_SWING };
constexpr int BOSS = 100;

// Skill rows merge the slam's fields through the YAML anchor and override what differs. An AlertId
// of 0 switches off the inherited alert. A list such as [101, 3] mixes a clip from here with
// execution 3, which these rows do not define and which must come from the shared data.
constexpr const char* ROWS = R"(
ais:
  - {Id: 1, AIId: 100, Step: 1, ActionType: Default, Duration: 0.5}
  - {Id: 2, AIId: 100, Step: 2, ActionType: TriggerSkill, SkillId: 100}
  - {Id: 3, AIId: 101, Step: 1, ActionType: Default, MaxEnterTimes: 1}
  - {Id: 4, AIId: 101, Step: 2, ActionType: TriggerSkill, UnlockAILevelByAffix: 1, LockedNextStepId: 4}
  - {Id: 5, AIId: 101, Step: 3, ActionType: Default}
  - {Id: 6, AIId: 101, Step: 4, ActionType: Default, MaxEnterTimes: 3}
  - {Id: 7, AIId: 101, Step: 5, ActionType: Default, FixedNextStepId: 1, FixedNextStepProb: 10000}
  - {Id: 8, AIId: 101, Step: 6, ActionType: Default}
  - {Id: 9, AIId: 102, Step: 1, ActionType: TriggerSkill, SkillId: 100, UnlockAILevelByAffix: 1}
  - {Id: 10, AIId: 103, Step: 1, ActionType: Default, FixedNextStepId: 7, FixedNextStepProb: 10000}
  - {Id: 11, AIId: 104, Step: 1, ActionType: TriggerSkill, SkillId: 999}
alerts: [{AlertId: 100, AlertType: SelfRounded, AlertAsset: Assets/Package/Test/Alert.prefab, AlertParam0: 1}]
animations:
  - &slam {ClipId: 100, PlayType: Once, IsTriggerEffect: true, PreAlertAnimationName: idle, PreAlertTimeLength: 0.8,
           BeforeAnimationName: swing_before, TriggerAnimationName: swing_judge, PostAnimationName: swing_after}
  - {ClipId: 101, PlayType: MultiTimes, PlayPara: 3, IsTriggerDelayClip: true, BeforeAnimationName: swing_before,
     TriggerAnimationName: swing_judge}
  - {ClipId: 102, PlayType: Once, IsTriggerDelayClip: true, TriggerAnimationName: swing_judge}
executions:
  - {ExecutionId: 100, ClipType: Animation, ClipId: 100}
  - {ExecutionId: 101, ClipType: Animation, ClipId: 101}
  - {ExecutionId: 102, ClipType: Animation, ClipId: 102}
  - {ExecutionId: 103, ClipType: CreateBullet, ClipId: 1, ExecuteTime: 0.3}
  - {ExecutionId: 104, ClipType: CreateBullet, ClipId: 1}
skills:
  - &skill {SkillUniqueId: 100, Level: 1, SkillType: Skill, SkillSpellType: AI, Executions: 100, Effects: 1,
            TargetSelectId: 2, AlertId: 100}
  - {<<: *skill, SkillUniqueId: 101, AlertId: 0, Executions: [101, 3]}
  - {<<: *skill, SkillUniqueId: 102, AlertId: 0, Executions: [102, 3]}
  - {<<: *skill, SkillUniqueId: 103, AlertId: 0, Executions: [100, 103]}
  - {<<: *skill, SkillUniqueId: 104, AlertId: 0, Executions: 104, SkillSpellType: Initiative, NeedPower: 3}
  - {<<: *skill, SkillUniqueId: 105, AlertId: 0, Executions: [102, 3], SkillSpellType: Initiative, NeedPower: 3}
  - {<<: *skill, SkillUniqueId: 106, AlertId: 0, Executions: 1, SkillType: MeleeAttack}
roles:
  - {RoleId: 100, GroupId: 1, Type: MonsterElite, Bundle: Test, Model: Body, SkinName: default, Scale: 1, Mass: 1,
     ColliderRadius: 0.5, ArmorType: NoArmor, AttackType: Melee, ApRate: 1, HpRate: 1, SkillUniqueIds: 3, AI: 100}
)";

class Brains : public CombatTest {
protected:
    Brains() : CombatTest(ROWS) {}

    /// The HP that the hero loses to one run of a monster's skill.
    int DamageOfOneRun(int skill) {
        // The frame after adding the caster settles it before the hero's health is reset.
        // Resetting to 100 makes consecutive calls in one test independent, and killing the caster
        // at the end keeps it out of the next run. Two seconds must be enough for the whole skill,
        // which the check on isTriggering confirms.
        const Entity caster = AddIdler(DUMMY, {-1.5f, 0}, {skill});
        RunFrames();
        Stats(hero).HP = 100;
        AbilityOf(caster, skill).forceTrigger = true;
        RunSeconds(2);
        EXPECT_FALSE(AbilityOf(caster, skill).isTriggering);
        Kill(caster);
        return 100 - HpOf(hero);
    }
};

// The guard at z 6 is nearer to the slime than the hero at the origin, so the slime stops two
// units short of it, at z 8. The first strike ends the wait at 90, and 2.1 more seconds hold two
// further strikes, which gives 70.
TEST_F(Brains, AMonsterWalksUpToTheNearestEnemyAndStrikesOnceASecond) {
    const Entity partner = AddIdler(GUARD, {0, 6});
    const Entity slime = AddUnit(SLIME, {0, 14});
    ASSERT_TRUE(RunUntil([&] { return HpOf(partner) < 100; }));
    EXPECT_NEAR(PositionOf(slime).z, 8, 0.15f);
    RunSeconds(2.1f);
    EXPECT_EQ(HpOf(partner), 70);

    // With the guard gone, the same slime has to pick the hero as its next target without any
    // help.
    Kill(partner);
    EXPECT_TRUE(RunUntil([&] { return HpOf(hero) < 100; }));
}

TEST_F(Brains, AfterACommandedWalkTheHeroEngagesOnlyWithinItsRing) {
    // The two distances lie on either side of the ring's edge: a foe at 4 is ignored, one at 3 is
    // followed. Stopping the agent makes the commanded walk count as finished, and setting Move
    // again lets the second pass start from the same state.
    for (const auto& [distance, state] :
         {std::pair(4.0f, UnitBrainState::Idle), std::pair(3.0f, UnitBrainState::Follow)}) {
        Get<LocalTransform>(foe).position.x = distance;
        Get<UnitBrain>(hero).SetState(UnitBrainState::Move);
        Get<AgentBody>(hero).Stop();
        RunFrames(3);
        EXPECT_EQ(StateOf(hero), state);
    }
}

// The goal is the very spot where the foe stands, so the partner can come close but never arrive.
// Without a rule for giving up it would stay in Move past the 1.5 seconds.
TEST_F(Brains, AWalkerJammedNearItsGoalGivesUp) {
    Get<AgentShape>(foe).isStableShape = true;
    const Entity partner = AddUnit(GUARD, {4, 0}, {NO_ATTACK});
    RunFrames();
    Get<UnitBrain>(partner).SetState(UnitBrainState::Move);
    Get<AgentBody>(partner).SetDestination(PositionOf(foe));
    EXPECT_TRUE(RunUntil([&] { return StateOf(partner) != UnitBrainState::Move; }, 1.5f));
}

TEST_F(Brains, AWalkStartedInACrowdCountsTheStepBeforeTheCommand) {
    // A long frame, so that the count passes its mark in the second step if the first one counts.
    EntitySearcher::CampRoster roster;
    roster.Refresh(lookup);
    // The job is run by hand with this frame, so no other system moves the unit or clears the
    // collision flag between two calls.
    BrainFrame frame{.lookup = lookup, .roster = roster, .deltaTime = 0.15f};
    Get<AgentSteering>(foe).speed = 1;
    const auto think = [&](UnitBrainState state) {
        Get<UnitBrain>(foe).SetState(state);
        Get<AgentBody>(foe).justCollided = true;
        // The destination is the unit's own position, which makes it near its goal from the start
        // and leaves the collision count as the thing that decides.
        Get<AgentBody>(foe).SetDestination(PositionOf(foe));
        UnitBrainJob(frame, foe).Execute();
        return StateOf(foe);
    };
    // This step is not a walk yet, but its collision is counted. The Move step after it therefore
    // already gives up.
    EXPECT_EQ(think(UnitBrainState::Settlement), UnitBrainState::Settlement);
    EXPECT_NE(think(UnitBrainState::Move), UnitBrainState::Move) << "it gave up, and looked for a target at once";

    // A step without a collision resets the count, so the next collision in Move is the first
    // again and the walk goes on.
    Get<AgentBody>(foe).justCollided = false;
    UnitBrainJob(frame, foe).Execute();
    EXPECT_EQ(think(UnitBrainState::Move), UnitBrainState::Move) << "a free frame starts the count again";
}

// The script waits half a second and then uses the slam, so the test waits for the alert and
// measures from there. After 0.5 seconds the warning is half full, and the two paused seconds may
// add nothing to it. Another 0.6 seconds carry it past the end: one hit lands and the alert is
// gone. The final wait for 80 shows that the script starts over.
TEST_F(Brains, AScriptedSlamFillsItsWarningThenLandsAndAPauseFreezesIt) {
    AddIdler(BOSS, {-1.5f, 0}, {SLAM});
    ASSERT_TRUE(RunUntil([&] { return world.Count<AlertComponent>() > 0; }));
    RunSeconds(0.5f);
    TimeSystem::Pause();
    RunSeconds(2);
    EXPECT_NEAR(Single<AlertComponent>().progress, 0.5f, 0.06f);
    EXPECT_EQ(HpOf(hero), 100);

    TimeSystem::ResumePause();
    RunSeconds(0.6f);
    EXPECT_EQ(HpOf(hero), 90);
    EXPECT_EQ(world.Count<AlertComponent>(), 0U);
    EXPECT_TRUE(RunUntil([&] { return HpOf(hero) == 80; }));
}

// Step 1 is used up and step 2 is locked, which sends the script to 4 and skips 3. Step 5 jumps
// back to 1, and the same detour leads to 4 again. After its second visit here step 4 is used up
// as well, so the jump from 5 ends at 5 from then on. Step 6 is never reached.
TEST_F(Brains, ScriptsSkipLockedAndUsedUpSteps) {
    AIComponent ai;
    ai.Init(CYCLE);
    std::vector<int> steps;
    for (int turn = 0; turn < 6; ++turn) {
        world.GetSystem<AISystem>().GoNextStep(ai);
        steps.push_back(ai.currentStep);
    }
    EXPECT_THAT(steps, ElementsAre(4, 5, 4, 5, 5, 5));
}

// The only step of SPENT is locked, so the unit falls back to the Default action instead of
// searching without end. A jump to a step that does not exist is reported once.
TEST_F(Brains, ABrokenScriptWaitsOrIsReportedAndEndsWithItsUnit) {
    auto& ai = world.Add<AIComponent>(foe);
    ai.Init(SPENT);
    RunFrames(3);
    EXPECT_EQ(ai.currentAction, AIActionType::Default);
    ai.Init(BAD_JUMP);
    RunFrames();
    EXPECT_EQ(log.TakeErrors("has no step 7"), 1);

    // The unit dies right after receiving the script, and five frames may yield only one report. A
    // script that outlived its unit would add more.
    ai.Init(BAD_SKILL);
    Kill(foe);
    RunFrames(5);
    EXPECT_EQ(log.TakeErrors("skill 999"), 1);
}

// FLURRY plays its clip three times for three hits of ten, and SNAP_SHOT plays once for ten.
// LATE_SHOT adds a bullet at 0.3 seconds to the slam's own hit, so 20 means that neither was lost.
// The stage factors are changed just before that last run, to alter the alert timing it has to
// survive.
TEST_F(Brains, EveryBulletClipFiresHoweverTheClockPassesItsMoment) {
    EXPECT_EQ(DamageOfOneRun(FLURRY), 30);
    EXPECT_EQ(DamageOfOneRun(SNAP_SHOT), 10);
    scene->StageFactor().AlertReduceSpeed = 0.1f;
    scene->StageFactor().AlertReduceTimeAdd = 13;
    EXPECT_EQ(DamageOfOneRun(LATE_SHOT), 20);
}

TEST_F(Brains, AnAttackTooFastForAFrameStillLands) {
    const Entity slime = AddUnit(SLIME, {-1.5f, 0});
    Stats(slime).SetValue(AttributeType::AS, 100);
    EXPECT_TRUE(RunUntil([&] { return HpOf(hero) < 100; }, 1));
}

// The skill has a bullet clip and no animation, so it is over almost as soon as it starts. The
// power is read before the first frame, and the tolerance leaves room for a slight change over the
// three frames.
TEST_F(Brains, AnActiveSkillPaysEvenWhenItEndsInItsFirstFrame) {
    SpawnSystem::AddAbility(HERO_SHOT, 1, world, hero);
    world.Add(SkillOf(hero, HERO_SHOT), PlayerAim{FlowFrom(hero, foe)});
    AbilityOf(hero, HERO_SHOT).forceTrigger = true;
    const float power = Single<PowerBar>().power;
    RunFrames(3);
    EXPECT_NEAR(Single<PowerBar>().power, power - 3, 0.05f);
}

TEST_F(Brains, AnActiveSkillPaysEvenWhenAMoveBreaksItRightAfterItsShot) {
    SpawnSystem::AddAbility(HERO_VOLLEY, 1, world, hero);
    world.Add(SkillOf(hero, HERO_VOLLEY), PlayerAim{FlowFrom(hero, foe)});
    AbilityOf(hero, HERO_VOLLEY).forceTrigger = true;
    const float power = Single<PowerBar>().power;
    ASSERT_TRUE(RunUntil([&] { return world.Count<BulletComponent>() > 0; }));
    // The break comes in the first frame that shows a bullet, while the swing is still playing.
    // The cost of 3 must be taken although the skill never finishes normally.
    CommandSystem::MayBreakAbility(world, hero, /*force=*/true);
    RunFrames(3);
    EXPECT_NEAR(Single<PowerBar>().power, power - 3, 0.05f);
}

// The row names no trigger, so forceTrigger alone has to start the swing and bring its single hit
// of ten.
TEST_F(Brains, AnAttackThatOnlyAScriptStartsNeedsNoTrigger) { EXPECT_EQ(DamageOfOneRun(SCRIPTED_SWING), 10); }

}  // namespace
}  // namespace hx
