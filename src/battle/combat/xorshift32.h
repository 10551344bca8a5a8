#pragma once

#include <cstddef>
#include <cstdint>

namespace hx {

class RandomGenerator;

/// A small generator for picking targets. Its owners draw from a copy, so that the same candidates give the same pick
/// in every frame and a unit does not flit between them.
class Xorshift32 {
public:
    Xorshift32() = default;
    explicit Xorshift32(uint32_t seed) : _state(seed) { Step(); }

    /// Seeded by a draw of the world's play chance.
    static Xorshift32 FreshlySeeded(RandomGenerator& play);

    size_t NextIndex(size_t count) {
        const auto index = static_cast<size_t>((static_cast<uint64_t>(_state) * count) >> 32);
        Step();
        return index;
    }

    /// From 0 up to, but not including, 1.
    float NextFloat() {
        constexpr int MANTISSA_BITS = 23;
        return static_cast<float>(NextIndex(size_t{1} << MANTISSA_BITS)) / (1 << MANTISSA_BITS);
    }

private:
    void Step() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
    }

    uint32_t _state = 1;
};

}  // namespace hx
