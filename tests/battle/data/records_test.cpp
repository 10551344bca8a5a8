/*
 * Checks the records a fight keeps about skills, linked effects, experience, heroes and
 * statistics. Most tests start a fight first, some with small tables of their own, because the
 * records look up templates or live in the world. They then call the records directly and compare
 * the resulting state, without running frames. The last two tests need no fight.
 */
#include "battle/data/battle_random.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/animation_state_object.h"
#include "battle/data/records/bullets/linked_effect_manager_component.h"
#include "battle/data/records/exp_component.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/execution_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "config/battle/skill_template.h"
#include "support/fight_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using Records = FightTest;

TEST_F(Records, ARunsPhasesFollowItsPlayType) {
    // Each later clip copies all fields of the first and overrides a few, so the runs differ only
    // in those. A clip, its execution and its skill share one number, except skill 105, which has
    // two executions.
    StartFight(R"(
animations:
  - &once {ClipId: 100, PlayType: Once, PlayPara: 3, BeforeAnimationName: wind, TriggerAnimationName: hit,
           PostAnimationName: rest, PreAlertAnimationName: unlisted, PreAlertTimeLength: 1}
  - {<<: *once, ClipId: 101, PlayType: DuringTime}
  - {<<: *once, ClipId: 102, PlayType: MultiTimes, MultPlayRate: 10000}
  - {<<: *once, ClipId: 103, PlayType: MultiTimes, MultPlayRate: 1}
  - {<<: *once, ClipId: 104, PreAlertTimeLength: 0}
executions: [{ExecutionId: 100, ClipType: Animation, ClipId: 100}, {ExecutionId: 101, ClipType: Animation, ClipId: 101},
             {ExecutionId: 102, ClipType: Animation, ClipId: 102}, {ExecutionId: 103, ClipType: Animation, ClipId: 103},
             {ExecutionId: 104, ClipType: Animation, ClipId: 104}]
skills: [{SkillUniqueId: 100, SkillType: Skill, Executions: 100}, {SkillUniqueId: 101, SkillType: Skill, Executions: 101},
         {SkillUniqueId: 102, SkillType: Skill, Executions: 102}, {SkillUniqueId: 103, SkillType: Skill, Executions: 103},
         {SkillUniqueId: 104, SkillType: Skill, Executions: 104}, {SkillUniqueId: 105, SkillType: Skill, Executions: [100, 101]}])");
    const auto load = [this](int skill) {
        AbilityComponent ability;
        ability.Load(SkillTemplateAsset::Instance().GetItemTemplate(skill), 1);
        ExecutionComponent run;
        // The alert clip is left out on purpose, so any attempt to look up its length fails.
        const CountedClipLengths lengths{.byName = {{"wind", 0.25f}, {"hit", 0.5f}, {"rest", 2}}};
        run.Load(world, ability, {.animationLength = std::make_shared<const CountedClipLengths>(lengths)}, {});
        return std::vector{run.beforeAnimationStartTime, run.triggerAnimationStartTime, run.postAnimationStartTime,
                           run.animationEndTime};
    };
    // The alert lasts 1, then wind adds 0.25, hit 0.5 and rest 2, giving 1, 1.25, 1.75 and 3.75.
    EXPECT_THAT(load(100), ElementsAre(1, 1.25, 1.75, 3.75));
    // Here PlayPara is the duration of the hit phase, so it ends at 1.25 + 3 = 4.75.
    EXPECT_THAT(load(101), ElementsAre(1, 1.25, 4.75, 6.75));
    // Three plays of 0.5 make 1.5, so the phase ends at 2.75.
    EXPECT_THAT(load(102), ElementsAre(1, 1.25, 2.75, 4.75));
    // With the lower rate the hit phase lasts 0.5, the length of a single play.
    EXPECT_THAT(load(103), ElementsAre(1, 1.25, 1.75, 3.75));
    // An alert length of 0 makes the run look up the clip's own length, and this clip has none.
    // The cases above give a length of 1 and so never look it up.
    EXPECT_THAT([&] { load(104); }, ThrowsError("Animator里没有这个动画名字 Name: unlisted"));
    EXPECT_THAT([&] { load(105); }, ThrowsError("拥有两个Animation"));
}

TEST_F(Records, AChainDrawsEveryHopOrOnlyTheLast) {
    StartFight();
    const std::vector units{AddUnit(DUMMY, {0, 0}), AddUnit(DUMMY, {2, 0}), AddUnit(DUMMY, {4, 0})};
    const auto chainOf = [&](LinkedEffectMode mode) {
        LinkedEffectManagerComponent chain{mode};
        // Units join one at a time, so each mode has to update the nodes it already holds whenever
        // a new one arrives.
        for (const Entity unit : units) chain.AddLinkedNode(unit, world.Create(), lookup);
        std::vector<std::pair<Entity, bool>> nodes;
        for (const Entity node : chain.linkedEntities)
            nodes.emplace_back(Get<PositionFollowComponent>(node).targetEntity, world.Has<SpawnComponent>(node));
        return nodes;
    };
    using testing::Pair;
    // Each pair holds the followed unit and whether its node has a SpawnComponent. In both modes
    // the newest node has none while the one before it does. Between2Entity holds nodes for the
    // last two units only.
    EXPECT_THAT(chainOf(LinkedEffectMode::AllEntity),
                ElementsAre(Pair(units[0], true), Pair(units[1], true), Pair(units[2], false)));
    EXPECT_THAT(chainOf(LinkedEffectMode::Between2Entity), ElementsAre(Pair(units[1], true), Pair(units[2], false)));
}

TEST_F(Records, ExperienceCanCrossSeveralLevelsAtOnce) {
    StartFight();
    ExpComponent experience;
    experience.SetExp(0);
    EXPECT_EQ(experience.AddExp(9), 0);
    // AddExp returns the levels gained by that call. The total of 9 gained none, and going from 9
    // to 30 gains two at once.
    EXPECT_EQ(experience.AddExp(21), 2);
    EXPECT_EQ(experience.nextLevelExp, 60);
}

TEST_F(Records, AChosenSkillReplacesItsOtherLevels) {
    StartFight(R"(
skills:
  - {SkillUniqueId: 100, SkillId: 10, Level: 1, SkillType: Skill, SkillSpellType: Initiative}
  - {SkillUniqueId: 101, SkillId: 10, Level: 2, SkillType: Skill, SkillSpellType: Initiative}
  - {SkillUniqueId: 102, SkillId: 11, Level: 1, SkillType: Skill, SkillSpellType: Initiative}
  - {SkillUniqueId: 103, SkillId: 12, Level: 1, SkillType: Skill, SkillSpellType: Passive})");
    BattleActor hero;
    // Skill 101 shares SkillId 10 with skill 100, so it takes that place and is not added after
    // 102. The second 103 raises the passive item's number to 2 and adds no further entry.
    for (const int skill : {100, 102, 101, 103, 103})
        hero.AddOrReplaceSkill(SkillTemplateManager::Instance().Require(skill));
    EXPECT_THAT(hero.initiaiveSkills, ElementsAre(101, 102));
    EXPECT_THAT(hero.passiveSkills, ElementsAre(SkillItem{103, 2}));
}

/// A record that no system keeps of its own.
struct Tally {
    int count = 0;
};

TEST_F(Records, ASystemsSingletonIsAddedOnItsEntityOnceAndThenReplaced) {
    StartFight();
    const Entity owner = world.GetSystem<RecycleSystem>().SystemEntity();
    ECSHelper::SetSingletonComponent<RecycleSystem>(Tally{.count = 3});
    // The second call must overwrite the record on the same entity; a second holder would make the
    // lookup by type alone ambiguous.
    ECSHelper::SetSingletonComponent<RecycleSystem>(Tally{.count = 4});
    EXPECT_EQ(world.Count<Tally>(), 1u);
    EXPECT_EQ(world.Get<Tally>(owner).count, 4);
    EXPECT_EQ(ECSHelper::GetSingletonComponent<Tally>().count, 4);
}

TEST(AbilityRecord, ACoolDownShowsHowFarItHasRunAndNoCoolDownShowsReady) {
    // One second left of four gives 1 - 1/4 = 0.75. A maximum of 0 gives 1 without dividing by it,
    // even when some cool-down remains.
    const struct {
        float maxCoolDown, coolDown, percent;
    } cases[] = {{4, 1, 0.75f}, {4, 4, 0}, {0, 0, 1}, {0, 2, 1}};
    for (const auto& test : cases) {
        AbilityComponent skill;
        skill.maxCoolDown = test.maxCoolDown;
        skill.coolDown = test.coolDown;
        EXPECT_FLOAT_EQ(skill.CdPercent(), test.percent) << test.maxCoolDown << " " << test.coolDown;
    }
}

TEST(BattleStatistics, CountsOnlyRegisteredUnits) {
    BattleStatistics ledger;
    ledger.RegisterActor(1000, 1, true, 0);
    // Unit 1000 gets 5 twice, making 10. Unit 1001 was never registered, so its damage is dropped
    // and creates no entry.
    for (const int instId : {1000, 1000, 1001}) ledger.AddDamageOutput(instId, 5);
    ASSERT_EQ(ledger.actors.size(), 1);
    EXPECT_EQ(ledger.actors[1000].damageOutput, 10);
    // An id of 0 is an error and is not ignored like an unregistered one. The healing call reports
    // it with the same text as the damage call.
    EXPECT_THAT([&] { ledger.AddHealingOutput(0, 1); }, ThrowsError("AddDamageOutput uid is 0"));
    // Registering an id twice throws and does not reset its totals.
    EXPECT_THROW(ledger.RegisterActor(1000, 1, true, 0), Error);
}

}  // namespace
}  // namespace hx
