#pragma once

#include <cstdint>
#include <string_view>

#include "app/base/singleton.h"

namespace hx {

/// The process-wide linear congruential generator behind `Utils::CheckProbability`. Its state is not saved.
class RandomX final : public Singleton<RandomX> {
public:
    /// The largest number drawn.
    static constexpr int DEF_CONST_M = 32767;

    void SetSeed(int seed);
    /// Seeds from the first 32 hexadecimal digits of a unique identifier, dashes aside. Throws on any other text.
    void SetSeed(std::string_view hexString);

    /// A number from 0 to `DEF_CONST_M`.
    int GetRand(bool printLog = false);
    /// Draws made since the last seeding.
    int GetCurrentTimes() const { return _nTimes; }

private:
    static constexpr uint32_t DEF_CONST_A = 214013;
    static constexpr uint32_t DEF_CONST_B = 2531011;
    static constexpr uint32_t DEF_INIT_SEED = 0;

    static uint32_t Step(uint32_t state) { return state * DEF_CONST_A + DEF_CONST_B; }

    uint32_t _nSeed = DEF_INIT_SEED;
    int _nTimes = 0;
};

}  // namespace hx
