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

/// The engine's unseeded chance, for the main thread. The platform gives it its start, so a test can own it.
class Random {
public:
    static void Seed(uint64_t seed);

    /// For whatever can affect play.
    static RandomGenerator& Play();
    /// For what only shows, so that drawing or not drawing changes no game.
    static RandomGenerator& Looks();

    static int Range(int min, int max) { return Play().Range(min, max); }
    static float Range(float min, float max) { return Play().Range(min, max); }
    static float Value() { return Play().Value(); }
};

}  // namespace hx
