#pragma once

namespace hx {

/// Marks a unit that comes back to life at the end of its death animation.
struct ReviveComponent {
    /// The share of its maximum HP that it returns with.
    float reviveHPPercent = 0;
};

}  // namespace hx
