#include "app/events/battle_events.h"
#include "battle/base/stage_data.h"
#include "battle/combat/loot/drop_component.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/battle_random.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/flow/time_system.h"
#include "battle/flow/waves/in_game_event_trigger_system.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "config/journey/stage_event_template.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "player/records/stage_info.h"
#include "player/stage_manager.h"
#include "support/fight_test.h"

namespace hx {
namespace {

using Progress = SettlementSystem::BattleProgress;

enum Schedule { ONE_WAVE = 100, REPEATING, NO_WAVES, CAPTIVES, MISSING_FORMATION, LESSONS };

constexpr const char* ROWS = R"(
constants: {BattleMaxDuration: 20}
battleEvents:
  - {Id: 100, ExpectScissors: 10, RefreshConfig1s: [{StartTime1: 1, FormationName1: Five}]}
  - {Id: 101, RefreshConfig1s: [{StartTime1: 2, Interval1: 8, FormationName1: One}]}
  - {Id: 102}
  - {Id: 103, RescueRefreshAmount: 5, RescueRefreshInterval: 60, RecueRefreshDistances: [8, 12],
     RefreshConfig1s: [{StartTime1: 99}]}
  - {Id: 104, RefreshConfig1s: [{FormationName1: Nowhere}]}
  - {Id: 105, RefreshConfig1s: [{Interval1: 1, FormationName1: One, DropScissorProb1: 20000}]}
drops: [{Id: 1, DropId: 100, DropProb: 10000, DetailId: 100}]
dropDetails: [{Id: 1, DetailId: 100, ItemId: 3, StackSize: 1, Nums: [7, 7], Prob: 10000}]
)";

class Day : public FightTest {
protected:
    Day() {
        StartFight(ROWS);
        AddDocument(StageData::LocationOf("One"), StageData::KIND,
                    "itemInfos: [{monsterPoses: [{roleId: 5, pos: [10, 0]}]}]");
        AddDocument(StageData::LocationOf("Five"), StageData::KIND, R"(
itemInfos:
  - monsterPoses: [{roleId: 5, pos: [10, 0]}, {roleId: 5, pos: [13, 0]}, {roleId: 5, pos: [10, 2]},
                   {roleId: 5, pos: [10, 4]}, {roleId: 5, pos: [10, 6]}])");
        scene->Subscribe<BattleEventStateHideBattleUI>(this, [this](auto) { ++hideEvents; });
    }

    static void Plan(Schedule schedule) {
        InGameEventTriggerSystem::SetInGameEventRefreshData(schedule, BattleEventType::Normal);
    }

    static float Now() { return Single<TimeSystem::Singleton>().gameTime; }

    std::vector<Entity> Monsters() const {
        std::vector<Entity> monsters;
        world.Each<UnitCamp, CombatComponent>([&](Entity unit, UnitCamp side, const CombatComponent& combat) {
            if (side.camp == UnitCampType::Red && combat.isAlive) monsters.push_back(unit);
        });
        return monsters;
    }

    bool AwaitMonsters(float seconds = 10) {
        return RunUntil([this] { return !Monsters().empty(); }, seconds);
    }

    bool AwaitPhase(BattleStateType phase, float seconds = 10) {
        return RunUntil([phase] { return ECSScene::StateType == phase; }, seconds);
    }

    void KillMonsters() {
        for (const Entity monster : Monsters()) Kill(monster);
        RunFrames();
    }

    int hideEvents = 0;
};

TEST_F(Day, AWaveWaitsForTheHeroAndEntersFarOffThreeAtATime) {
    Plan(ONE_WAVE);
    EXPECT_FALSE(AwaitMonsters(2));
    const Entity hero = AddUnit(HERO, {7, -3});
    ASSERT_TRUE(AwaitMonsters());
    EXPECT_EQ(Monsters().size(), 3);
    RunFrames();
    const std::vector<Entity> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 5);
    EXPECT_NEAR(Distance(PositionOf(monsters[0]), PositionOf(hero)), 25, 0.01f);
    EXPECT_NEAR(Distance(PositionOf(monsters[1]), PositionOf(hero)), 28, 0.01f);
    EXPECT_EQ(
        std::ranges::count_if(monsters, [](Entity monster) { return Get<AttributeComponent>(monster).isDropScissor; }),
        1);
    EXPECT_FALSE(Single<InGameEventTriggerSystem::Singleton>().hasMonsterToRefresh());
}

TEST_F(Day, TheSameSeedGivesTheSameWave) {
    const auto arrival = [this](std::int64_t seed) {
        StartNextFight();
        BattleRandom(world) = FixedRandom(seed);
        Plan(ONE_WAVE);
        AddUnit(HERO, {0, 0});
        EXPECT_TRUE(AwaitMonsters());
        return PositionOf(Monsters().at(0));
    };
    const Vec3 first = arrival(5);
    EXPECT_NE(arrival(6), first);
    EXPECT_EQ(arrival(5), first);
}

TEST_F(Day, AnEmptyFieldCallsEveryWaveButTheFirstEarly) {
    Plan(REPEATING);
    AddUnit(HERO, {0, 0});
    ASSERT_TRUE(AwaitMonsters());
    EXPECT_NEAR(Now(), 2, 0.05f);
    for (int wave = 0; wave < 4; ++wave) {
        KillMonsters();
        ASSERT_TRUE(AwaitMonsters(3)) << wave;
    }
    EXPECT_TRUE(Single<InGameEventTriggerSystem::Singleton>().hasMonsterToRefresh());
}

TEST_F(Day, AMissingFormationIsReportedAndSkipped) {
    Plan(MISSING_FORMATION);
    AddUnit(HERO, {0, 0});
    EXPECT_TRUE(AwaitPhase(BattleStateType::WantEnd));
    EXPECT_EQ(log.TakeErrors("Nowhere"), 1);
}

TEST_F(Day, CaptivesAppearAtOnceAtTheirDistance) {
    Plan(CAPTIVES);
    AddUnit(HERO, {0, 0});
    RunFrames();
    EXPECT_EQ(log.TakeErrors("UnitPosHint"), 2);  // there is no HUD for their markers

    std::vector<int> roles;
    for (const Entity captive : world.Entities<RescueComponent>()) {
        roles.push_back(Get<TemplateComponent>(captive).id);
        EXPECT_NEAR(Length(PositionOf(captive)), 10, 2);
    }
    EXPECT_THAT(roles, testing::ElementsAre(100001, 100002, 100003, 100004,
                                            testing::AllOf(testing::Ge(100001), testing::Le(100004))));
}

TEST_F(Day, TimeWinsANormalDayAndTheMonstersFlee) {
    const Entity hero = AddUnit(HERO, {0, 0});
    CharacterInitData wounded = UnitData(GUARD, {-3, 0});
    wounded.bornHp = 40;
    wounded.attributeContainer.SetValue(AttributeType::battleAfterTreatment, 0.25f);
    scene->AddCharacter(wounded);
    RunSeconds(19.8f);
    const Entity slime = AddUnit(SLIME, {10, 0});
    ASSERT_TRUE(AwaitPhase(BattleStateType::WaitDeathAnim));
    EXPECT_NEAR(Now(), 20, 0.05f);

    ASSERT_TRUE(AwaitPhase(BattleStateType::WantEnd, 2.4f));
    EXPECT_GT(PositionOf(slime).x, 25);
    EXPECT_EQ(Get<AnimationComponent>(hero).currentName, "win");
    EXPECT_EQ(hideEvents, 1);
    EXPECT_TRUE(scene->Result().isWin);
    EXPECT_EQ(scene->Result().actorDatas.size(), 2);
    EXPECT_EQ(scene->Result().GetActor(GUARD).hp, 65);
    EXPECT_EQ(scene->Result().playerActor->actor.passiveSkills.size(), 1);
}

TEST_F(Day, ABossDayRunsPastItsTimeAndCanStillBeWon) {
    StageEventTemplateExt bossDay;
    bossDay.BattleEventType = BattleEventType::Boss;
    StageManager::Instance().LastStageEvent = {&bossDay};
    AddUnit(HERO, {0, 0}, {HOLD_BACK});
    AddUnit(DUMMY, {30, 0});
    EXPECT_FALSE(AwaitPhase(BattleStateType::WaitDeathAnim, 22));
    KillMonsters();
    ASSERT_TRUE(AwaitPhase(BattleStateType::WantEnd));
    EXPECT_TRUE(scene->Result().isWin);
}

TEST_F(Day, TheClosingSequenceWaitsForLoot) {
    Plan(NO_WAVES);
    AddUnit(HERO, {0, 0});
    Get<AttributeComponent>(AddUnit(DUMMY, {30, 0})).dropIds = {100};
    RunFrames();
    KillMonsters();
    ASSERT_TRUE(RunUntil([this] { return world.Count<DropComponent>() > 0; }, 2));
    const BattleStateType phase = ECSScene::StateType;
    RunSeconds(1);
    ASSERT_GT(world.Count<DropComponent>(), 0);
    EXPECT_EQ(ECSScene::StateType, phase);
    EXPECT_EQ(hideEvents, 0);
    ASSERT_TRUE(AwaitPhase(BattleStateType::WantEnd));
    EXPECT_EQ(scene->Result().dropItems.at(3).count, 7);
}

TEST_F(Day, TheHerosDeathLosesEvenIfTheLastMonsterFallsWithHim) {
    Plan(NO_WAVES);
    const Entity hero = AddUnit(HERO, {0, 0});
    const Entity guard = AddUnit(GUARD, {-3, 0});
    AddUnit(DUMMY, {30, 0});
    RunFrames();
    Kill(hero);
    KillMonsters();
    EXPECT_EQ(SettlementSystem::CurrentProgress(), Progress::Lose);
    ASSERT_TRUE(AwaitPhase(BattleStateType::WantEnd, 1.4f));
    EXPECT_FALSE(scene->Result().isWin);
    EXPECT_EQ(Get<AnimationComponent>(guard).currentName, "lose");
    EXPECT_EQ(hideEvents, 0);
}

TEST_F(Day, TheFightGoesOnWhileAnyEnemyStandsWhicheverFellFirst) {
    Plan(NO_WAVES);
    AddUnit(HERO, {0, 0});
    const Entity first = AddUnit(DUMMY, {30, 0});
    const Entity second = AddUnit(DUMMY, {32, 0});
    RunFrames();
    for (const auto& [fallen, progress] : {std::pair{first, Progress::NotEnd}, {second, Progress::Win}}) {
        Kill(fallen);
        RunFrames();
        EXPECT_EQ(SettlementSystem::CurrentProgress(), progress);
    }
}

TEST_F(Day, ASlowMachineStillPlaysALossStepByStep) {
    Plan(NO_WAVES);
    const Entity hero = AddUnit(HERO, {0, 0});
    AddUnit(DUMMY, {30, 0});
    RunFrames();
    Kill(hero);
    platform.frameSeconds = 3;
    int frames = 0;
    while (ECSScene::StateType != BattleStateType::WantEnd && frames < 100) {
        RunFrames();
        ++frames;
    }
    // A frame counts as a tenth of a second at most: the 1.3 s after the loss's head start take 13 frames or more, and
    // the first frame cannot reach the moment at which a win hides the controls.
    EXPECT_GE(frames, 13);
    EXPECT_EQ(hideEvents, 0);
    EXPECT_FALSE(scene->Result().isWin);
}

TEST_F(Day, TheTutorialSendsAWaveForEachFriendAndIsWonByAPartyOfFive) {
    const auto stage = std::make_shared<StageInfo>();
    stage->configId = Me::Instance().Player->currentStageId = StageInfo::STAGE_ID_TUTORIAL;
    Me::Instance().Player->stages->Add(stage);
    Plan(LESSONS);
    AddUnit(HERO, {0, 0});
    for (int friends = 1; friends < 5; ++friends) {
        ASSERT_TRUE(AwaitMonsters());
        KillMonsters();
        EXPECT_FALSE(AwaitMonsters(6));
        EXPECT_EQ(SettlementSystem::CurrentProgress(), Progress::NotEnd);
        AddUnit(GUARD, {2.f * static_cast<float>(friends), 0});
    }
    EXPECT_TRUE(AwaitPhase(BattleStateType::WantEnd));
}

TEST_F(Day, AFightLeftAfterItsOutcomeIsNotClosedAfterwards) {
    Plan(NO_WAVES);
    AddUnit(HERO, {0, 0});
    world.Create(DropComponent{});
    RunFrames(2);
    ASSERT_EQ(SettlementSystem::CurrentProgress(), Progress::Win);
    ECSScene::StateType = BattleStateType::Clean;
    RecycleSystem::CleanECS();
    RunFrames(2);
    EXPECT_EQ(ECSScene::StateType, BattleStateType::Clean);
}

TEST_F(Day, AForcedWinLeavesTheLastBlowsToTheFight) {
    AddUnit(HERO, {0, 0});
    const Entity monster = AddUnit(DUMMY, {4, 0});
    Get<AttributeComponent>(monster).Shield = 500;
    RunFrames();
    SettlementSystem::ForceWinLose(true);
    RunFrames();
    EXPECT_EQ(SettlementSystem::CurrentProgress(), Progress::NotEnd);
    ASSERT_TRUE(AwaitPhase(BattleStateType::WantEnd, 5));
    EXPECT_TRUE(scene->Result().isWin);
}

}  // namespace
}  // namespace hx
