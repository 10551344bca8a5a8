#include <algorithm>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/unit.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/time_system.h"
#include "battle/hud/battle_main.h"
#include "battle/scene/ecs_scene.h"
#include "config/battle/role_template.h"
#include "drawn_digest.h"
#include "driver/game_driver.h"
#include "engine/core/jobs.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/render/render_system.h"
#include "played_game.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "player/save/player_data_context.h"

namespace hx {
namespace {

/// Newcomers appear in a ring around the hero, near enough to join the fight soon.
constexpr float NEAREST_ARRIVAL = 4;
constexpr float FARTHEST_ARRIVAL = 12;
/// Lets the first crowd take its bodies and skills before the frames count.
constexpr int SETTLING_FRAMES = 120;
constexpr double PERCENTILE = 0.99;
/// A journey's late day, for a record that has seen most of the game.
constexpr int LATE_DAY = 12;

/// The day's own monsters, topped up every frame so that the fight always has the same number of living units. The hero
/// is healed between frames, so that the fight never ends.
class Crowd {
public:
    Crowd(int64_t size, bool drawsEveryFrame)
        : _size(static_cast<int>(size)), _game({.seed = 1, .drawsEveryFrame = drawsEveryFrame}) {
        SetJobThreadCount(1);
        ShowOnlyErrors();
        Play(_game, "autoplay tutorial\nautoplay fight\n");
        _game.WaitUntil("the first monsters", [this] { return !MonsterRoles().empty(); });
        _roles = MonsterRoles();
        // A level-up would pause the fight for the hero's choice, and leave only the bodies to time.
        BattleMain::LockUpdateExp();
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            TopUp();
            _game.RunFrames();
        }
    }

    ~Crowd() { SetJobThreadCount(0); }

    bool IsFighting() const { return ECSScene::StateType == BattleStateType::Battling; }

    void TopUp() {
        World& world = World::Default();
        const Entity hero = world.Singleton<CommandSystem::Singleton>().player;
        if (!world.Exists(hero)) return;
        auto& heroAttributes = world.Get<AttributeComponent>(hero);
        heroAttributes.HP = heroAttributes.FinalMaxHP();

        int living = 0;
        world.Each<const CombatComponent>([&](Entity, const CombatComponent& combat) { living += combat.isAlive; });
        const Vec3 centre = world.Get<LocalTransform>(hero).position;
        std::uniform_real_distribution<float> angle(0, 2 * PI);
        std::uniform_real_distribution<float> distance(NEAREST_ARRIVAL, FARTHEST_ARRIVAL);
        for (; living < _size; ++living) {
            const int role = _roles[_random() % _roles.size()];
            const float turn = angle(_random);
            const Vec2 position = Vec2(centre.x, centre.z) + Vec2(std::cos(turn), std::sin(turn)) * distance(_random);
            ECSScene::Instance()->AddCharacter(
                {.templateId = role,
                 .attributeContainer = BattleAttributeContainer::GetDefaultAttributeContainer(role, 1),
                 .armorType = RoleTemplateManager::Instance().Require(role).ArmorType,
                 .campType = UnitCampType::Red,
                 .position = position,
                 .bornPosOffset = position,
                 .uid = -1,
                 .skillDatas = RoleTemplateManager::Instance().Require(role).GetSkillDatas(),
                 .level = 1});
        }
    }

    /// Times the frames of the benchmark's loop, and notes the 99th percentile, and the draw calls and digest of a
    /// frame drawn after it.
    void Measure(benchmark::State& state, bool buildsFrame) {
        std::vector<double> seconds;
        for ([[maybe_unused]] auto iteration : state) {
            TopUp();
            const Stopwatch frame;
            Engine::Current().RunFrame();
            if (buildsFrame) benchmark::DoNotOptimize(RenderSystem::Instance().BuildFrame());
            const double took = frame.Seconds();
            state.SetIterationTime(took);
            seconds.push_back(took);
            if (!IsFighting()) return state.SkipWithError("The fight ended");
            if (TimeSystem::IsPause()) return state.SkipWithError("The fight paused");
        }
        std::ranges::sort(seconds);
        const auto rank = static_cast<size_t>(PERCENTILE * static_cast<double>(seconds.size() - 1));
        state.counters["p99 ms"] = seconds[rank] * 1000;
        const DrawList& last = RenderSystem::Instance().BuildFrame();
        state.counters["draw calls"] = last.DrawCalls();
        state.counters["drawn digest"] = DrawnDigest(last);
        int living = 0;
        World::Default().Each<const CombatComponent>(
            [&](Entity, const CombatComponent& combat) { living += combat.isAlive; });
        state.counters["living"] = living;
    }

private:
    std::vector<int> MonsterRoles() const {
        std::vector<int> roles;
        World::Default().Each<const TemplateComponent, const UnitCamp>(
            [&](Entity, const TemplateComponent& role, const UnitCamp& camp) {
                if (camp.camp == UnitCampType::Red && role.type == TemplateType::Actor) roles.push_back(role.id);
            });
        std::ranges::sort(roles);
        roles.erase(std::ranges::unique(roles).begin(), roles.end());
        return roles;
    }

    int _size;
    GameDriver _game;
    std::vector<int> _roles;
    std::minstd_rand _random{1};
};

/// A whole frame of a real fight but for the calls to OpenGL, on one thread.
void BattleFrame(benchmark::State& state) {
    Crowd crowd(state.range(), false);
    crowd.Measure(state, true);
}

/// The same frame drawn, at 540 x 1080, by whatever OpenGL ES driver the system has.
void BattleFrameDrawn(benchmark::State& state) {
    Crowd crowd(state.range(), true);
    crowd.Measure(state, false);
}

/// Turns a late-game record into the bytes of its save file.
void SaveRecord(benchmark::State& state) {
    ShowOnlyErrors();
    GameDriver game({.seed = 1});
    Play(game, Format("autoplay tutorial\nautoplay camp {0}\n", LATE_DAY));
    PlayerInfo& player = *Me::TryGetPlayer();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(PlayerDataContext::Encode(player));
    state.counters["bytes"] = static_cast<double>(PlayerDataContext::Encode(player).size());
}

BENCHMARK(BattleFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1000);
BENCHMARK(BattleFrameDrawn)->Arg(300)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);
BENCHMARK(SaveRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx
