#include "engine/scene/random.h"

#include "support/engine_test.h"

namespace hx {
namespace {

using EngineChance = EngineTest;

TEST_F(EngineChance, EachEngineSeedsItsOwnFromThePlatformAndTakesItAlong) {
    platform.seed = 42;
    RestartEngine();
    RandomGenerator seeds(42);
    RandomGenerator play(seeds.Next());
    RandomGenerator looks(seeds.Next());
    const uint64_t firstPlay = Random::Play().Next();
    EXPECT_EQ(firstPlay, play.Next());
    EXPECT_EQ(Random::Looks().Next(), looks.Next());
    EXPECT_EQ(&Random::Play(), &engine->PlayRandom());
    EXPECT_EQ(&Random::Looks(), &engine->LooksRandom());

    // The next engine starts again from its platform's seed, whatever the last one drew.
    Random::Play().Next();
    RestartEngine();
    EXPECT_EQ(Random::Play().Next(), firstPlay);

    engine.reset();
    EXPECT_THROW(Random::Play(), Error);
    EXPECT_THROW(Random::Looks(), Error);
}

}  // namespace
}  // namespace hx
