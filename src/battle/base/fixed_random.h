#pragma once

#include <cstdint>

namespace hx {

class Fields;
class RandomGenerator;

/// The seeded generator behind a journey's chances. Its progress is saved with the player, so that a reload replays the
/// same outcomes; the number and order of draws are therefore part of the rules.
class FixedRandom {
public:
    /// Chances are counted in ten-thousandths.
    static constexpr int CERTAIN = 10000;

    /// A state of 0 stays 0 for ever.
    explicit FixedRandom(std::int64_t seed = 0) : progressSeed(seed), savedProgressSeed(seed) {}

    /// A generator with a fresh seed that is never 0, drawn from the engine's play chance.
    static FixedRandom GetNewRandom();
    /// The same, drawn from `play`.
    static FixedRandom GetNewRandom(RandomGenerator& play);

    void Describe(Fields& fields);

    /// The raw step; never negative.
    std::int64_t Next();

    /// In [min, max), or, despite the flag's name, in [min, max] when it is set. An empty range draws and gives `min`.
    int Next(int min, int max, bool isOpenRightInterval = false);
    std::int64_t NextLong(std::int64_t min, std::int64_t max, bool isOpenRightInterval = false);

    /// In [0, 0.9999], in steps of 0.0001.
    float Next01();

    /// `CERTAIN` draws nothing. A draw equal to the chance succeeds, so 0 succeeds once in ten thousand.
    bool NextProb(int prob);
    bool NextProb01(float prob);

    std::int64_t GetProgress() const { return progressSeed; }
    void SaveProgress() { savedProgressSeed = progressSeed; }
    void ResetProgress() { progressSeed = savedProgressSeed; }

    std::int64_t progressSeed;
    std::int64_t savedProgressSeed;
};

}  // namespace hx
