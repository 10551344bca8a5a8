#pragma once

#include <cstdint>

namespace hx {

/// The number of rings around the hero's cell that a hexagonal formation needs to seat `units` more.
constexpr int HexRingsToSeat(int units) {
    int rings = 0;
    for (int64_t seats = 0; seats < units; seats += int64_t{6} * rings) ++rings;
    return rings;
}

}  // namespace hx
