#include "engine/navigation/sonar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace hx {
namespace {

/// How many headings further off the side already taken may lie and still win.
constexpr int SIDE_LOYALTY = 4;

/// The sideways speed from which an agent counts as having taken a side.
constexpr float LEANING_SPEED = 0.05f;

}  // namespace

Sonar::HeadingTable::HeadingTable() {
    for (int heading = 0; heading < HEADINGS; ++heading) {
        const double radians = 2 * std::numbers::pi * heading / HEADINGS;
        along[heading] = static_cast<float>(std::cos(radians));
        right[heading] = static_cast<float>(std::sin(radians));
        bit[heading] = 1U << heading;
    }
}

const Sonar::HeadingTable Sonar::TABLE;

uint32_t Sonar::FanBits(float degrees) {
    if (!(degrees < 360)) return ~0U;
    const int perSide = static_cast<int>(std::max(degrees, 0.0f) / 2 / DEGREES_PER_HEADING);
    return std::rotr((2U << (2 * perSide)) - 1, perSide);
}

Sonar::Sonar(Vec2 forward, float fanDegrees)
    : _forward(forward), _right(forward.y, -forward.x), _open(FanBits(fanDegrees)) {}

std::optional<Sonar::Heading> Sonar::BestHeading(Vec2 velocity) const {
    if (_open == 0) return std::nullopt;
    if (_open & 1U) return Heading{_forward, 0};

    const int toRight = std::countr_zero(_open);
    const int toLeft = std::countl_zero(_open) + 1;
    const float lean = glm::dot(velocity, _right);
    const int bias = (lean > LEANING_SPEED ? SIDE_LOYALTY : 0) - (lean < -LEANING_SPEED ? SIDE_LOYALTY : 0);
    const int heading = toRight - bias <= toLeft ? toRight : HEADINGS - toLeft;
    const auto steps = static_cast<float>(std::min(heading, HEADINGS - heading));
    return Heading{_forward * TABLE.along[heading] + _right * TABLE.right[heading], steps * DEGREES_PER_HEADING};
}

}  // namespace hx
