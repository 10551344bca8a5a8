#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/navigation/navigation_system.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

constexpr float FRAME = 1.0f / 60;

/// The crowd starts over this often, before any of it has given up and made the steps cheap.
constexpr int STEPS_PER_WALK = 30;
/// A crowd that presses on starts over less often, so that it has time to pack.
constexpr int PRESSING_STEPS = 60;

/// The places of a honeycomb in which agents of radius 0.5 just touch, nearest to the centre first.
std::vector<Vec3> PackedDisc() {
    constexpr int HALF_WIDTH = 30;
    constexpr float ROW_HEIGHT = 0.8660254f;
    std::vector<Vec3> places;
    for (int row = -HALF_WIDTH; row <= HALF_WIDTH; ++row) {
        for (int column = -HALF_WIDTH; column <= HALF_WIDTH; ++column) {
            places.push_back(Vec3(column, 0, 0) + Vec3(0.5f, 0, ROW_HEIGHT) * static_cast<float>(row));
        }
    }
    std::ranges::stable_sort(places, {}, [](const Vec3& place) { return LengthSquared(place); });
    return places;
}

void StartWalk(const World& world, const std::vector<Vec3>& places) {
    auto place = places.begin();
    world.Each<LocalTransform, AgentBody>([&](Entity, LocalTransform& transform, AgentBody& body) {
        transform.position = *place++;
        body.SetDestination(VEC_ZERO);
    });
}

/// Steps the crowd once for each iteration, starting it over from the packed disc every `stepsPerWalk` steps.
void Walk(benchmark::State& state, World& world, int stepsPerWalk) {
    const std::vector<Vec3> places = PackedDisc();
    int steps = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (steps++ % stepsPerWalk == 0) StartWalk(world, places);
        world.Update(FRAME);
    }
}

void Navigation(benchmark::State& state) {
    World world;
    world.Simulation().Add<NavigationSystem>();
    for (int index = 0; index < state.range(0); ++index) {
        world.Create(LocalTransform{}, Agent{}, AgentBody{}, AgentShape{.radius = 0.5f}, AgentSteering{.speed = 2},
                     AgentCollider{}, AgentSonarAvoid{});
    }
    Walk(state, world, STEPS_PER_WALK);
}
BENCHMARK(Navigation)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A crowd of several sizes that shoves towards one who will not give way, as the monsters of a fight press on the
/// hero: most of its pairs overlap, and every round of pushes has work.
void NavigationPressed(benchmark::State& state) {
    World world;
    world.Simulation().Add<NavigationSystem>();
    world.Create(LocalTransform{}, Agent{}, AgentBody{}, AgentShape{.radius = 0.6f, .isStableShape = true},
                 AgentCollider{});
    constexpr float RADII[] = {0.3f, 0.4f, 0.45f, 0.5f};
    for (int index = 1; index < state.range(0); ++index) {
        world.Create(LocalTransform{}, Agent{}, AgentBody{.useSonarAvoid = index % 2 == 0},
                     AgentShape{.radius = RADII[index % std::size(RADII)]}, AgentSteering{.speed = 2}, AgentCollider{},
                     AgentSonarAvoid{});
    }
    Walk(state, world, PRESSING_STEPS);
}
BENCHMARK(NavigationPressed)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hx
