#pragma once

#include "engine/core/math.h"

namespace hx {

/// One of the nine places in a box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the box, from its bottom left.
Vec2 ToFraction(Alignment alignment);

/// Room kept free inside the edges of a rectangle.
struct Padding {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    /// On the sides where reading starts.
    Vec2 Leading() const { return {left, top}; }
    Rect Inset(const Rect& rect) const;

    bool operator==(const Padding&) const = default;
};

}  // namespace hx
