#include <atomic>

#include "battle/base/battle_define.h"
#include "battle/base/held_field.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/weather_system.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/input_releases.h"
#include "battle/data/records/spawn_inst_ids.h"
#include "battle/data/records/unit.h"
#include "battle/flow/commands/battle_controls.h"
#include "battle/flow/power_system.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/flow/time_system.h"
#include "battle/hud/battle_main.h"
#include "battle/scene/battle_systems.h"
#include "engine/core/jobs.h"
#include "engine/ecs/system.h"
#include "engine/ecs/world.h"
#include "player/records/battle_statistics.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using BattleWorldTest = EngineTest;

TEST_F(BattleWorldTest, TheFightsStaticsFindTheWorldAtWorkElseTheLentElseTheGames) {
    struct Finding : System {
        void OnUpdate() override { found = &BattleWorldLink::Linked(); }
        World* found = nullptr;
    };
    EXPECT_THAT([] { TimeSystem::IsPause(); }, ThrowsError("No world is linked to the battle"));

    World& game = World::Default();
    World beside;
    EXPECT_THAT([&] { BattleWorldLink::Lending{beside}; }, ThrowsError("Only a linked world can be lent"));
    LinkBattleWorld(game);
    LinkBattleWorld(beside);
    LinkBattleWorld(game);
    TimeSystem::Pause();
    EXPECT_TRUE(game.Held<BattleClockRequests>().isPause);
    EXPECT_FALSE(beside.Held<BattleClockRequests>().isPause);
    {
        const BattleWorldLink::Lending lending(beside);
        EXPECT_FALSE(TimeSystem::IsPause());
        EXPECT_THAT([&] { BattleWorldLink::Unlink(beside); }, ThrowsError("stays linked"));
    }
    EXPECT_TRUE(TimeSystem::IsPause());

    const Finding& inGame = game.Simulation().Add<Finding>();
    const Finding& inBeside = beside.Simulation().Add<Finding>();
    beside.RunWithEngine();
    RunFrames();
    EXPECT_EQ(inGame.found, &game);
    EXPECT_EQ(inBeside.found, &beside);
    EXPECT_EQ(&BattleWorldLink::Linked(), &game);
    EXPECT_THAT([&] { BattleWorldLink::Unlink(game); }, ThrowsError("stays linked"));
    BattleWorldLink::Unlink(beside);
}

// A rule that runs on the workers may read what the statics name, as the world made those records when it was linked.
TEST_F(BattleWorldTest, WorkersSharingAWalkFindTheFightsRecordsMade) {
    World& world = World::Default();
    LinkBattleWorld(world);
    SetJobThreadCount(4);
    for (int unit = 0; unit < 5000; ++unit) world.Create(UnitCamp{});

    std::atomic<int> reads = 0;
    world.ParallelEach<UnitCamp>([&](Entity, const UnitCamp&) {
        const bool isFresh = BattlePhase::Current().stateType == BattleStateType::None && !TimeSystem::IsPause() &&
                             PowerSystem::coolDown == 0 && WeatherSystem::weatherType == WeatherType::Sunny &&
                             SettlementSystem::CurrentProgress() == SettlementSystem::BattleProgress::NotEnd &&
                             !BattleMain::IsLockUpdateExp && DropSystem::playerExp->exp == 0 &&
                             BattleDefine::GetArmorDefenseRate(ArmorType{}) == 0 && !BattleStage::Current() &&
                             !BattleControls::Current().joystick &&
                             HeldRecord<InputReleases>().indicatorSkillTrigger == 0 &&
                             HeldRecord<SpawnInstIds>().nextInstId > 0 && HeldRecord<BattleStatisticsLink>().statistics;
        if (isFresh) ++reads;
    });
    SetJobThreadCount(0);
    EXPECT_EQ(reads, 5000);
}

}  // namespace
}  // namespace hx
