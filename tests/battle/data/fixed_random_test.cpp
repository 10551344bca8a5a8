/*
 * Pins the seeded generator's exact output, its replay from a save, its chance rolls and its range
 * bounds. Any change to the sequence breaks these values.
 */
#include "battle/base/fixed_random.h"

#include <set>

#include "player/save/record_json.h"
#include "support/engine_test.h"

namespace hx {
namespace {

TEST(FixedRandom, DrawsAKnownSequence) {
    FixedRandom random(1);
    EXPECT_EQ(random.Next(), 1082269761);
    // Skips draws 2 to 99, so the next one is the hundredth.
    for (int draw = 0; draw < 98; ++draw) random.Next();
    EXPECT_EQ(random.Next(), 7073970992755195943);
}

TEST(FixedRandom, ASavedGeneratorReplaysTheDrawsSinceItsCheckpoint) {
    FixedRandom random(1);
    for (int draw = 0; draw < 10; ++draw) random.Next();
    random.SaveProgress();
    // Made after the checkpoint and before writing, so the loaded copy must go back to repeat
    // them. Braces guarantee left-to-right draws.
    const std::vector draws{random.Next(), random.Next(), random.Next()};

    FixedRandom loaded;
    ReadJson(Field::Of(loaded), WriteJson(Field::Of(random)));
    loaded.ResetProgress();
    EXPECT_THAT((std::vector{loaded.Next(), loaded.Next(), loaded.Next()}), draws);
}

TEST(FixedRandom, OnlyACertainChanceDrawsNothing) {
    FixedRandom random(1);
    EXPECT_TRUE(random.NextProb(10000));
    EXPECT_TRUE(random.NextProb01(1));
    EXPECT_EQ(random.GetProgress(), 1);
    // A range with one possible result still uses up a draw, unlike a certain chance.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_NE(random.GetProgress(), 1);

    // Seed 1's first draw ends in 9761: that chance passes and one below fails.
    EXPECT_TRUE(FixedRandom(1).NextProb(9761));
    EXPECT_FALSE(FixedRandom(1).NextProb(9760));
}

TEST(FixedRandom, TheFlagIncludesTheUpperBound) {
    FixedRandom random(7);
    std::set<int> without;
    std::set<int> with;
    for (int draw = 0; draw < 100; ++draw) {
        without.insert(random.Next(-1, 2));
        with.insert(random.Next(-1, 2, true));
    }
    EXPECT_EQ(without, (std::set{-1, 0, 1}));
    EXPECT_EQ(with, (std::set{-1, 0, 1, 2}));
}

}  // namespace
}  // namespace hx
