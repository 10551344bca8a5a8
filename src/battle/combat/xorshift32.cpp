/*
 * Draws the seed from 1 upwards, because a zero state would stay zero through every shift and xor.
 */
#include "battle/combat/xorshift32.h"

#include <limits>

#include "engine/core/random.h"

namespace hx {

Xorshift32 Xorshift32::FreshlySeeded(RandomGenerator& play) {
    return Xorshift32(play.Range(1, std::numeric_limits<int>::max()));
}

}  // namespace hx
