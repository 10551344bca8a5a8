/*
 * Draws pseudo-random numbers from a single 32-bit state. Seeding stores the state already
 * advanced by one step, and a draw reads the state before advancing it.
 */
#include "app/base/util/random_x.h"

#include <charconv>

#include "app/base/logging/log_manager.h"
#include "engine/core/error.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<RandomX>();

}  // namespace

void RandomX::SetSeed(int seed) {
    _nSeed = Step(static_cast<uint32_t>(seed));
    _nTimes = 0;
}

void RandomX::SetSeed(std::string_view hexString) {
    constexpr size_t DIGITS = 32;
    constexpr size_t GROUP_DIGITS = 8;
    constexpr int HEXADECIMAL = 16;

    const std::string digits = ReplaceAll(hexString, "-", "");
    if (digits.size() < DIGITS) throw Error("The seed \"{0}\" has fewer than {1} digits", hexString, DIGITS);

    uint32_t sum = 0;
    for (size_t start = 0; start < DIGITS; start += GROUP_DIGITS) {
        const char* end = digits.data() + start + GROUP_DIGITS;
        uint32_t group = 0;
        // Parsing stops at the first character that is not a hexadecimal digit, so stopping short
        // of the group's end reveals it.
        if (std::from_chars(digits.data() + start, end, group, HEXADECIMAL).ptr != end) {
            throw Error("The seed \"{0}\" is not hexadecimal", hexString);
        }
        // The sum wraps at 32 bits, and identifiers with the same groups in another order give the
        // same seed.
        sum += group;
    }
    SetSeed(static_cast<int>(sum));
}

int RandomX::GetRand(bool printLog) {
    constexpr int WEAK_LOW_BITS = 16;
    // The mask also drops the top bit. After `SetSeed(0)` the state is 2531011, so the first draw
    // is 38.
    const int value = static_cast<int>(_nSeed >> WEAK_LOW_BITS) & DEF_CONST_M;
    _nSeed = Step(_nSeed);
    ++_nTimes;
    if (printLog) LOG.InfoFormat("随机次数: {0}, 种子: {1}", _nTimes, static_cast<int>(_nSeed));
    return value;
}

}  // namespace hx
