#pragma once

#include "engine/core/math.h"

namespace hx {

struct DataNode;

/// One of the nine places in a box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the box, from its bottom left.
Vec2 ToFraction(Alignment alignment);
/// The same place seen in a mirror: left and right change sides.
Alignment MirroredAlignment(Alignment alignment);

/// Two corners within a parent's rectangle, as fractions of it.
struct Anchors {
    /// A name such as "top-left", "bottom-stretch" or "stretch"; a point; or both corners as four numbers.
    void Read(const DataNode& node);

    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

/// Room kept free inside the edges of a rectangle.
struct Padding {
    /// One number for all sides, [sideways, vertical], or [left, bottom, right, top].
    void Read(const DataNode& node);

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
