#pragma once

#include <cstdint>

namespace hx {

/// Every byte of a bundle file is XORed with this: by the packer when it writes, by the game when it reads.
inline constexpr uint8_t BUNDLE_MASK = 0x5A;

}  // namespace hx
