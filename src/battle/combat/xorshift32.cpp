#include "battle/combat/xorshift32.h"

#include <limits>

#include "engine/core/random.h"

namespace hx {

Xorshift32 Xorshift32::FreshlySeeded() { return Xorshift32(Random::Range(1, std::numeric_limits<int>::max())); }

}  // namespace hx
