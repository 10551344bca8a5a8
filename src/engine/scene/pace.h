#pragma once

#include <memory>

namespace hx {

/// A speed that a group of animated components follows on top of their own, such as a fight's, which a pause stops
/// at once. A follower multiplies its own speed by the pace each time it steps, so a change reaches every follower in
/// that frame without being handed to each. It lives as long as its owner or its last follower.
struct Pace {
    float speed = 1;

    /// `speed` as the follower of `pace` steps by it; unchanged without a pace.
    static float Apply(const std::shared_ptr<const Pace>& pace, float speed) {
        return pace ? speed * pace->speed : speed;
    }
};

}  // namespace hx
