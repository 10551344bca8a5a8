/*
 * Advances a 64-bit xorshift state and folds its output into ranges, fractions and chances. The
 * derived draws all go through the raw `Next()`, which stores the new state in `progressSeed`, so
 * one extra or missing call changes the outcomes that follow.
 */
#include "battle/base/fixed_random.h"

#include <limits>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/random.h"

namespace hx {
namespace {

using Bits = std::uint64_t;

std::int64_t ShiftLeft(std::int64_t value, int count) {
    return static_cast<std::int64_t>(static_cast<Bits>(value) << count);
}

}  // namespace

FixedRandom FixedRandom::GetNewRandom() { return GetNewRandom(Random::Play()); }

FixedRandom FixedRandom::GetNewRandom(RandomGenerator& play) {
    return FixedRandom(play.Range(1, std::numeric_limits<int>::max()));
}

void FixedRandom::Describe(Fields& fields) {
    fields("progressSeed", progressSeed)("savedProgressSeed", savedProgressSeed);
}

std::int64_t FixedRandom::Next() {
    std::int64_t state = progressSeed;
    state ^= ShiftLeft(state, 13);
    // This shift is signed, so a state that the line above made negative brings in ones from the
    // top. A logical shift would give another sequence.
    state ^= state >> 7;
    state ^= ShiftLeft(state, 17);
    // Negated unsigned: the most negative state has no opposite and stays as it is, but draws 0.
    if (state < 0) state = static_cast<std::int64_t>(Bits{0} - static_cast<Bits>(state));
    progressSeed = state;
    return state & std::numeric_limits<std::int64_t>::max();
}

int FixedRandom::Next(int min, int max, bool isOpenRightInterval) {
    return static_cast<int>(NextLong(min, max, isOpenRightInterval));
}

std::int64_t FixedRandom::NextLong(std::int64_t min, std::int64_t max, bool isOpenRightInterval) {
    const auto range =
        static_cast<std::int64_t>(static_cast<Bits>(max) - static_cast<Bits>(min) + (isOpenRightInterval ? 1 : 0));
    // Drawn before the test for an empty range, so that such a range advances the state too. With
    // min 3 and max 6 a draw of 10 gives 3 + 10 % 3 = 4; with the flag set it gives 3 + 10 % 4 =
    // 5.
    const std::int64_t draw = Next();
    if (range == 0) return min;
    return static_cast<std::int64_t>(static_cast<Bits>(min) + static_cast<Bits>(draw % range));
}

float FixedRandom::Next01() { return static_cast<float>(Next() % CERTAIN) / CERTAIN; }

bool FixedRandom::NextProb(int prob) { return prob == CERTAIN || Next() % CERTAIN <= prob; }

bool FixedRandom::NextProb01(float prob) { return NextProb(ToInt(prob * CERTAIN)); }

}  // namespace hx
