#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/math.h"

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

    /// Strikes out the headings that pass within `clearance` of a point at `offset` from the agent.
    void AddObstacle(Vec2 offset, float clearance);

    /// About how far the agent can go straight on.
    float FreeDistance() const { return _freeDistance; }

    /// The open heading nearest to the straight way, if any. It favours the side to which `velocity` already leans,
    /// so that an agent does not dither, and else the right, so that two who meet head-on pass each other.
    std::optional<Heading> BestHeading(Vec2 velocity) const;

private:
    Vec2 _forward;
    Vec2 _right;

    /// One bit per heading: the lowest is straight on, and they go round clockwise.
    uint32_t _open;
    float _freeDistance = std::numeric_limits<float>::max();
};

}  // namespace hx
