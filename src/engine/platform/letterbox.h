#pragma once

#include "engine/core/math.h"

namespace hx {

/// Where the virtual screen lies in a surface of another shape: as large as fits, and centred. Both count their pixels
/// from the bottom left.
struct Letterbox {
    explicit Letterbox(Int2 surfaceSize);

    /// Surface pixels for each pixel of the virtual screen.
    float Scale() const;
    Vec2 ToScreen(Vec2 surfacePoint) const;
    Vec2 ToSurface(Vec2 screenPoint) const;

    Int2 origin;
    Int2 size;

private:
    Vec2 _screen;
};

}  // namespace hx
