#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/navigation/navigation_system.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

constexpr float FRAME = 1.0f / 60;

/// The crowd starts over this often, before any of it has given up and made the steps cheap.
constexpr int STEPS_PER_WALK = 30;

/// Lays the agents out like the seeds of a sunflower, shoulder to shoulder, all bound for the centre.
void PackDisc(const World& world) {
    constexpr float GOLDEN_ANGLE = 2.3999632f;
    constexpr float SPACING = 0.56f;
    float seed = 0.5f;
    world.Each<LocalTransform, AgentBody>([&](Entity, LocalTransform& transform, AgentBody& body) {
        const float angle = seed * GOLDEN_ANGLE;
        transform.position = Vec3(std::cos(angle), 0, std::sin(angle)) * (SPACING * std::sqrt(seed));
        body.SetDestination(Vec3(0));
        ++seed;
    });
}

void Navigation(benchmark::State& state) {
    World world;
    world.Simulation().Add<NavigationSystem>();
    for (int index = 0; index < state.range(0); ++index) {
        world.Create(LocalTransform{}, Agent{}, AgentBody{}, AgentShape{.radius = 0.5f}, AgentSteering{.speed = 2},
                     AgentCollider{}, AgentSonarAvoid{});
    }
    int steps = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (steps++ % STEPS_PER_WALK == 0) PackDisc(world);
        world.Update(FRAME);
    }
}
BENCHMARK(Navigation)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hx
