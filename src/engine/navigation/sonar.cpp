#include "engine/navigation/sonar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace hx {
namespace {

constexpr int HEADINGS = 32;
constexpr float DEGREES_PER_HEADING = 360.0f / HEADINGS;

/// Headings are tested side by side in groups of this many.
constexpr int GROUP_SIZE = 4;
constexpr uint32_t GROUP_BITS = (1U << GROUP_SIZE) - 1;

/// How many headings further off the side already taken may lie and still win.
constexpr int SIDE_LOYALTY = 4;

/// The sideways speed from which an agent counts as having taken a side.
constexpr float LEANING_SPEED = 0.05f;

/// Each heading's components along and to the right of the straight way. Separate arrays let the compiler test
/// several headings at once.
struct HeadingTable {
    std::array<float, HEADINGS> along{};
    std::array<float, HEADINGS> right{};
    std::array<uint32_t, HEADINGS> bit{};

    HeadingTable() {
        for (int heading = 0; heading < HEADINGS; ++heading) {
            const double radians = 2 * std::numbers::pi * heading / HEADINGS;
            along[heading] = static_cast<float>(std::cos(radians));
            right[heading] = static_cast<float>(std::sin(radians));
            bit[heading] = 1U << heading;
        }
    }
};

const HeadingTable TABLE;

uint32_t FanBits(float degrees) {
    if (!(degrees < 360)) return ~0U;
    const int perSide = static_cast<int>(std::max(degrees, 0.0f) / 2 / DEGREES_PER_HEADING);
    return std::rotr((2U << (2 * perSide)) - 1, perSide);
}

}  // namespace

Sonar::Sonar(Vec2 forward, float fanDegrees)
    : _forward(forward), _right(forward.y, -forward.x), _open(FanBits(fanDegrees)) {}

void Sonar::AddObstacle(Vec2 offset, float clearance) {
    const float along = glm::dot(offset, _forward);
    const float right = glm::dot(offset, _right);
    const float tangentLength = std::sqrt(std::max(LengthSquared(offset) - clearance * clearance, 0.0f));
    // Only the headings still open can be struck out, and the straight one tells how far it is free, so the others
    // are passed over a group at a time.
    const uint32_t tested = _open | 1U;
    uint32_t blocked = 0;
    for (int group = 0; group < HEADINGS; group += GROUP_SIZE) {
        if ((tested >> group & GROUP_BITS) == 0) continue;
        for (int heading = group; heading < group + GROUP_SIZE; ++heading) {
            const bool runsInto = along * TABLE.along[heading] + right * TABLE.right[heading] > tangentLength;
            blocked |= TABLE.bit[heading] & (0U - runsInto);
        }
    }
    _open &= ~blocked;
    const float gap = std::max(std::sqrt(LengthSquared(offset)) - clearance, 0.0f);
    _freeDistance = std::min(_freeDistance, blocked & 1U ? gap : _freeDistance);
}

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
