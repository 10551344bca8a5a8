#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/math.h"
#include "engine/navigation/square_root.h"

namespace hx {

/// A fan of headings round an agent's straight way, from which obstacles strike out those that would run into them.
class Sonar {
public:
    struct Heading {
        Vec2 direction;
        float degreesOff;
    };

    /// `forward` is a unit vector; `fanDegrees` is the whole opening.
    Sonar(Vec2 forward, float fanDegrees);

    /// Strikes out the headings that pass within `clearance` of a point at `offset` from the agent. Inline, as a
    /// walker adds its obstacles one after another: without a call between them, the square roots of the next are
    /// worked out while the headings are tested against this one.
    void AddObstacle(Vec2 offset, float clearance) {
        const float along = glm::dot(offset, _forward);
        const float right = glm::dot(offset, _right);
        const float tangentLength = SquareRoot(std::max(LengthSquared(offset) - clearance * clearance, 0.0f));
        // Every heading is tested, without a branch. Only the open ones and the straight one can change what is
        // kept, but passing over the others would make each obstacle wait on the last to know which they are.
        uint32_t blocked = 0;
        for (int heading = 0; heading < HEADINGS; ++heading) {
            const bool runsInto = along * TABLE.along[heading] + right * TABLE.right[heading] > tangentLength;
            blocked |= TABLE.bit[heading] & (0U - runsInto);
        }
        _open &= ~blocked;
        // Whether the obstacle blocks the way straight on is too scattered to foresee, so its gap is worked out either
        // way and chosen by its bits: the compiler makes a choice of values a branch round the root.
        const float gap = std::max(SquareRoot(LengthSquared(offset)) - clearance, 0.0f);
        const uint32_t blocksAhead = 0U - (blocked & 1U);
        const uint32_t nearest =
            (std::bit_cast<uint32_t>(gap) & blocksAhead) | (std::bit_cast<uint32_t>(_freeDistance) & ~blocksAhead);
        _freeDistance = std::min(_freeDistance, std::bit_cast<float>(nearest));
    }

    /// About how far the agent can go straight on.
    float FreeDistance() const { return _freeDistance; }

    /// The open heading nearest to the straight way, if any. It favours the side to which `velocity` already leans,
    /// so that an agent does not dither, and else the right, so that two who meet head-on pass each other.
    std::optional<Heading> BestHeading(Vec2 velocity) const;

private:
    static constexpr int HEADINGS = 32;
    static constexpr float DEGREES_PER_HEADING = 360.0f / HEADINGS;

    /// Each heading's components along and to the right of the straight way. Separate arrays let the compiler test
    /// several headings at once.
    struct HeadingTable {
        std::array<float, HEADINGS> along{};
        std::array<float, HEADINGS> right{};
        std::array<uint32_t, HEADINGS> bit{};

        HeadingTable();
    };

    static const HeadingTable TABLE;

    /// The open headings of a fan of that many degrees.
    static uint32_t FanBits(float degrees);

    Vec2 _forward;
    Vec2 _right;

    /// One bit per heading: the lowest is straight on, and they go round clockwise.
    uint32_t _open;
    float _freeDistance = std::numeric_limits<float>::max();
};

}  // namespace hx
