#include "engine/core/random.h"

#include <cstdlib>

namespace hx {

uint64_t RandomGenerator::Next() {
    // A counter with an odd step, scrambled by two multiply-shift rounds.
    uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    const int64_t span = static_cast<int64_t>(max) - min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

float RandomGenerator::Value() {
    constexpr uint64_t STEPS = (1 << 24) - 1;  // as many as a float can tell apart
    return static_cast<float>(Next() & STEPS) / STEPS;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

}  // namespace hx
