#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace hx {

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From min up to but without max; min when the two are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

private:
    uint64_t _state;
};

}  // namespace hx
