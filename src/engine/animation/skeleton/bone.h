#pragma once

#include "engine/core/math.h"

namespace hx {

/// A joint of one skeleton. "World" means the skeleton's own space, in which its object is the origin.
struct Bone {
    Vec2 ToWorld(Vec2 point) const { return worldPosition + axisX * point.x + axisY * point.y; }
    /// The angle of the bone's x axis.
    float WorldRotation() const;

    /// In the parent's space. Clips move the bone from here and never change it, so what is written stays.
    Vec2 position{0};

    Vec2 worldPosition{0};
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    /// Its own times that of all its ancestors.
    float alpha = 1;
};

}  // namespace hx
