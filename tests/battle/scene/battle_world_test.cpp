/*
 * Checks how code that is handed no world, such as the statics of the fight, finds the records of
 * the right one, and how a scene enters itself in its world's link records and leaves them again.
 * A world must be linked before a static like TimeSystem::IsPause is called or the world is lent;
 * both throw otherwise. A second world next to the default one shows that neither touches the
 * other's records.
 */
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
#include "battle/hud/battle_stage_hud.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/battle_systems.h"
#include "battle/scene/ecs_scene.h"
#include "engine/core/jobs.h"
#include "engine/ecs/system.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_object.h"
#include "player/records/battle_statistics.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using BattleWorldTest = EngineTest;

TEST_F(BattleWorldTest, TheFightsStaticsFindTheWorldAtWorkElseTheLentElseTheGames) {
    // Notes which world the statics lead to while its own world is being updated.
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
    // Linking a world again is allowed, and with another one linked in between, the pause must
    // still land in the game's records alone.
    LinkBattleWorld(game);
    TimeSystem::Pause();
    EXPECT_TRUE(game.Held<BattleClockRequests>().isPause);
    EXPECT_FALSE(beside.Held<BattleClockRequests>().isPause);
    {
        // The loan lasts as long as this object. At the end of the block the statics go back to
        // the game's world, which is still paused; until then the lent world cannot be unlinked.
        const BattleWorldLink::Lending lending(beside);
        EXPECT_FALSE(TimeSystem::IsPause());
        EXPECT_THAT([&] { BattleWorldLink::Unlink(beside); }, ThrowsError("stays linked"));
    }
    EXPECT_TRUE(TimeSystem::IsPause());

    const Finding& inGame = game.Simulation().Add<Finding>();
    const Finding& inBeside = beside.Simulation().Add<Finding>();
    // Without this the engine's frames would not update the second world, and its system would
    // have found nothing.
    beside.RunWithEngine();
    RunFrames();
    EXPECT_EQ(inGame.found, &game);
    EXPECT_EQ(inBeside.found, &beside);
    EXPECT_EQ(&BattleWorldLink::Linked(), &game);
    EXPECT_THAT([&] { BattleWorldLink::Unlink(game); }, ThrowsError("stays linked"));
    // The second world is a local one and must leave the links before it is destroyed; the default
    // world, in contrast, refuses to be unlinked.
    BattleWorldLink::Unlink(beside);
}

// A rule that runs on the workers may read what the statics name, as the world made those records when it was linked.
TEST_F(BattleWorldTest, WorkersSharingAWalkFindTheFightsRecordsMade) {
    World& world = World::Default();
    LinkBattleWorld(world);
    SetJobThreadCount(4);
    for (int unit = 0; unit < 5000; ++unit) world.Create(UnitCamp{});

    // Atomic because several workers count at once. They only count, and the test compares the sum
    // afterwards: one unit that met a record in another state leaves it below 5000.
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
    // Puts the thread count back so that the tests after this one do not run with workers.
    SetJobThreadCount(0);
    EXPECT_EQ(reads, 5000);
}

/// A day's scene that loads nothing: it only links itself into its world as it starts.
struct BareDay final : ECSScene {
    Task<> OnStart() override {
        LinkFaces();
        co_return;
    }
};

/// Whether every face of the world names the scene, or, for none, whether every link is empty.
bool LinksOf(const World& world, const ECSScene* scene) {
    const bool stage = world.Held<BattleStageLink>().stage.Get() == scene;
    // For no scene, a null pointer is not enough: a link whose scene was destroyed could read as
    // null too. WasSet tells such a leftover from a link that was cleared.
    if (!scene) {
        return stage && !world.Held<BattleStageLink>().stage.WasSet() &&
               !world.Held<BattleLineupLink>().lineup.WasSet() &&
               !world.Held<BattleStageCameraLink>().camera.WasSet() && !world.Held<BattleStageHudLink>().hud.WasSet() &&
               !world.Held<DeveloperStageLink>().stage.WasSet();
    }
    // Only the stage is compared with the scene itself; of the other faces it is enough that they
    // are there.
    return stage && world.Held<BattleLineupLink>().lineup && world.Held<BattleStageCameraLink>().camera &&
           world.Held<BattleStageHudLink>().hud && world.Held<DeveloperStageLink>().stage;
}

// The next day's scene starts before the last one goes, and a test may run a second scene in a world of its own.
TEST_F(BattleWorldTest, ADaysSceneLinksItsFacesIntoItsOwnWorldUntilItGoes) {
    World& world = World::Default();
    LinkBattleWorld(world);
    World other;
    const Ref<BareDay> first = GameObject::Create("First")->AddComponent<BareDay>();
    const Ref<BareDay> apart = GameObject::Create("Apart")->AddComponent<BareDay>();
    // Must come before the first frame, in which the scene starts and links itself into the world
    // that it then has.
    apart->SetWorld(other);
    RunFrames();
    EXPECT_TRUE(LinksOf(world, first.Get()));
    EXPECT_TRUE(LinksOf(other, apart.Get()));
    EXPECT_EQ(BattleStageCamera::Current(), BattleStageCamera::Of(world));
    EXPECT_EQ(&BattleStageHud::Current()->Result(), &first->Result());

    const Ref<BareDay> next = GameObject::Create("Next")->AddComponent<BareDay>();
    // The new scene takes over the links while the old one still lives. When the old one goes, it
    // may clear only what still names it, or the new day would be left without its faces.
    RunFrames();
    first->GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(LinksOf(world, next.Get()));
    EXPECT_TRUE(LinksOf(other, apart.Get()));

    next->GetObject().Destroy();
    apart->GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(LinksOf(world, nullptr));
    EXPECT_TRUE(LinksOf(other, nullptr));
}

}  // namespace
}  // namespace hx
