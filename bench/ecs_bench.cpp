/*
 * Times one step of position += velocity * FRAME over the same number of elements twice: through
 * the component walk of a World, and over two plain vectors. The second figure is the baseline for
 * the first.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/math.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

constexpr int COUNT = 100000;
constexpr float FRAME = 1.0f / 60;

struct Position {
    Vec3 value{0, 0, 0};
};

struct Velocity {
    Vec3 value{1, 2, 3};
};

void EcsWalk(benchmark::State& state) {
    World world;
    for (int index = 0; index < COUNT; ++index) world.Create(Position{}, Velocity{});
    for ([[maybe_unused]] auto iteration : state) {
        world.Each<Position, const Velocity>(
            [](Entity, Position& position, const Velocity& velocity) { position.value += velocity.value * FRAME; });
        // Makes the compiler treat memory as read here, so it can't drop or merge the writes of
        // successive iterations.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EcsWalk)->Unit(benchmark::kMicrosecond);

void EcsWalkPlain(benchmark::State& state) {
    std::vector<Position> positions(COUNT);
    std::vector<Velocity> velocities(COUNT);
    // Lets the pointers escape, so that ClobberMemory below covers the vectors' contents too.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    for ([[maybe_unused]] auto iteration : state) {
        for (int index = 0; index < COUNT; ++index) positions[index].value += velocities[index].value * FRAME;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EcsWalkPlain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hx
