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
    }
    for (int quarter = 0; quarter < QUARTERS; ++quarter) {
        // 0, 7, 1, 6, ...: the right side's quarters at even places, the left side's at odd ones.
        const int first = (quarter % 2 == 0 ? quarter / 2 : QUARTERS - 1 - quarter / 2) * QUARTER;
        for (int lane = 0; lane < QUARTER; ++lane) {
            quarters[quarter].along[lane] = along[first + lane];
            quarters[quarter].right[lane] = right[first + lane];
            quarters[quarter].bit[lane] = 1U << (quarter * QUARTER + lane);
        }
    }
    for (int perSide = 0; perSide <= WIDEST_SIDE + 1; ++perSide) {
        for (int quarter = 0; quarter < QUARTERS; ++quarter) {
            for (int lane = 0; lane < QUARTER; ++lane) {
                const int heading = std::countr_zero(InTurn(quarters[quarter].bit[lane]));
                const bool isOpen = std::min(heading, HEADINGS - heading) <= perSide;
                fans[perSide] |= isOpen ? quarters[quarter].bit[lane] : 0;
            }
        }
    }
}

const Sonar::HeadingTable Sonar::TABLE;

uint32_t Sonar::InTurn(uint32_t bits) {
    constexpr uint32_t FOUR_BITS = (1U << QUARTER) - 1;
    uint32_t inTurn = 0;
    for (int quarter = 0; quarter < QUARTERS; ++quarter) {
        const int first = (quarter % 2 == 0 ? quarter / 2 : QUARTERS - 1 - quarter / 2) * QUARTER;
        inTurn |= (bits >> (quarter * QUARTER) & FOUR_BITS) << first;
    }
    return inTurn;
}

std::optional<Sonar::Heading> Sonar::BestHeading(Vec2 velocity) const {
    if (_open == 0) return std::nullopt;
    // The straight heading has the lowest bit in either order.
    if (_open & 1U) return Heading{_forward, 0};

    const uint32_t open = InTurn(_open);
    const int toRight = std::countr_zero(open);
    const int toLeft = std::countl_zero(open) + 1;
    const float lean = glm::dot(velocity, _right);
    const int bias = (lean > LEANING_SPEED ? SIDE_LOYALTY : 0) - (lean < -LEANING_SPEED ? SIDE_LOYALTY : 0);
    const int heading = toRight - bias <= toLeft ? toRight : HEADINGS - toLeft;
    const auto steps = static_cast<float>(std::min(heading, HEADINGS - heading));
    return Heading{_forward * TABLE.along[heading] + _right * TABLE.right[heading], steps * DEGREES_PER_HEADING};
}

}  // namespace hx
