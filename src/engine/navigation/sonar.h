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
    static constexpr uint32_t LANES = 4;

    /// A field of up to four obstacles, one in each lane.
    using Lanes = float __attribute__((ext_vector_type(LANES)));

    struct Heading {
        Vec2 direction;
        float degreesOff;
    };

    /// `forward` is a unit vector; `fanDegrees` is the whole opening.
    Sonar(Vec2 forward, float fanDegrees)
        : _forward(forward), _right(forward.y, -forward.x), _open(TABLE.fans[FanIndex(fanDegrees)]) {}

    /// Strikes out the headings that pass within `clearances` of the points at `xOffsets` and `yOffsets` from the
    /// agent, those of the first `count` lanes.
    void AddObstacles(Lanes xOffsets, Lanes yOffsets, Lanes clearances, uint32_t count) {
        // What each obstacle's test needs is worked out for all four at once.
        const Lanes along = xOffsets * _forward.x + yOffsets * _forward.y;
        const Lanes right = xOffsets * _right.x + yOffsets * _right.y;
        const Lanes lengthsSquared = xOffsets * xOffsets + yOffsets * yOffsets;
        const Lanes tangentLengths = SquareRoots(NotBelowZero(lengthsSquared - clearances * clearances));
        const Lanes gaps = NotBelowZero(SquareRoots(lengthsSquared) - clearances);
        // Whether an obstacle blocks the way straight on does not depend on those before it, and which do is too
        // scattered to foresee: their gaps are chosen by bits, and the others stand in as the farthest distance,
        // which changes no nearest.
        const Quarter& straightOn = TABLE.quarters[0];
        const LaneInts blocksAhead = (along * straightOn.along[0] + right * straightOn.right[0] > tangentLengths) &
                                     (LANE_ORDER < static_cast<int32_t>(count));
        const Lanes nearest = std::bit_cast<Lanes>((std::bit_cast<LaneInts>(gaps) & blocksAhead) |
                                                   (std::bit_cast<LaneInts>(Lanes(FARTHEST)) & ~blocksAhead));
        // Only the open headings can change what is kept, so the quarters after the last that holds any of them are
        // passed over; the first is tested even once it is shut, as telling when it need not be costs about as much.
        // What is open is taken once for the four: the headings that the first of them shut are tested again for the
        // others, which changes nothing, and no obstacle waits on the one before it.
        const int quarters = QUARTERS - std::countl_zero(_open | 1U) / QUARTER;
        LaneBits blocked = 0;
        // Within a quarter every heading is tested, without a branch.
        const auto strikeOut = [&](float ahead, float across, float tangentLength) __attribute__((always_inline)) {
            for (int quarter = 0; quarter < quarters; ++quarter) {
                const Quarter& headings = TABLE.quarters[quarter];
                blocked |= headings.bit & (ahead * headings.along + across * headings.right > tangentLength);
            }
        };
        // Each lane in turn, its values taken straight from their places.
        strikeOut(along[0], right[0], tangentLengths[0]);
        if (count > 1) strikeOut(along[1], right[1], tangentLengths[1]);
        if (count > 2) strikeOut(along[2], right[2], tangentLengths[2]);
        if (count > 3) strikeOut(along[3], right[3], tangentLengths[3]);
        _open &= ~(blocked[0] | blocked[1] | blocked[2] | blocked[3]);
        for (uint32_t lane = 0; lane < LANES; ++lane) _freeDistance = std::min(_freeDistance, nearest[lane]);
    }

    /// One bit for each heading that is still open: the lowest is straight on, and they go round clockwise.
    uint32_t OpenHeadings() const { return InTurn(_open); }

    /// About how far the agent can go straight on.
    float FreeDistance() const { return _freeDistance; }

    /// The open heading nearest to the straight way, if any. It favours the side to which `velocity` already leans,
    /// so that an agent does not dither, and else the right, so that two who meet head-on pass each other.
    std::optional<Heading> BestHeading(Vec2 velocity) const;

private:
    static constexpr int HEADINGS = 32;
    static constexpr float DEGREES_PER_HEADING = 360.0f / HEADINGS;
    static constexpr int QUARTER = 4;
    static constexpr int QUARTERS = HEADINGS / QUARTER;
    /// A fan of any width short of the whole has at most this many headings on either side of the straight one.
    static constexpr int WIDEST_SIDE = HEADINGS / 2 - 1;

    using LaneBits = uint32_t __attribute__((ext_vector_type(QUARTER)));
    using LaneInts = int32_t __attribute__((ext_vector_type(LANES)));
    static constexpr LaneInts LANE_ORDER = {0, 1, 2, 3};
    static constexpr float FARTHEST = std::numeric_limits<float>::max();

    /// Four headings side by side: their components along and to the right of the straight way, and their bits.
    struct Quarter {
        Lanes along;
        Lanes right;
        LaneBits bit;
    };

    struct HeadingTable {
        /// Each heading's components, by heading.
        std::array<float, HEADINGS> along{};
        std::array<float, HEADINGS> right{};
        /// The headings in fours, from the straight way outwards, one side and then the other: those of a fan of any
        /// width come first. A quarter's headings have the four bits after the quarter before's.
        std::array<Quarter, QUARTERS> quarters{};
        /// By the number of headings on either side of the straight one, the open bits of such a fan; then the whole.
        std::array<uint32_t, WIDEST_SIDE + 2> fans{};

        HeadingTable();
    };

    static const HeadingTable TABLE;

    /// Where in `fans` a fan of that many degrees is.
    static int FanIndex(float degrees) {
        if (!(degrees < 360)) return WIDEST_SIDE + 1;
        return static_cast<int>(std::max(degrees, 0.0f) / 2 / DEGREES_PER_HEADING);
    }

    /// The bits of the headings, from the table's order of quarters into the order of the headings.
    static uint32_t InTurn(uint32_t bits);

    static Lanes SquareRoots(Lanes values) {
#if defined(__SSE__)
        return std::bit_cast<Lanes>(_mm_sqrt_ps(std::bit_cast<__m128>(values)));
#else
        return {SquareRoot(values[0]), SquareRoot(values[1]), SquareRoot(values[2]), SquareRoot(values[3])};
#endif
    }

    /// As std::max(value, 0.0f) in each lane: a number below zero is zero, and what is no number stays so.
    static Lanes NotBelowZero(Lanes values) {
        return std::bit_cast<Lanes>(std::bit_cast<LaneInts>(values) & ~(values < 0));
    }

    Vec2 _forward;
    Vec2 _right;

    /// One bit for each open heading, in the order of the table's quarters.
    uint32_t _open;
    float _freeDistance = FARTHEST;
};

}  // namespace hx
