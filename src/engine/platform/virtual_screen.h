#pragma once

#include "engine/core/math.h"

namespace hx {

/// The screen in whose pixels everything is laid out, drawn and touched, counted from the bottom left. It takes the
/// window's shape when the engine starts, at the smallest size that still holds the whole of the design's screen: a
/// taller window adds height to the design's, a wider one adds width. A later change of the window's shape shows it
/// letterboxed.
class VirtualScreen {
public:
    static Int2 Size() { return _size; }
    /// The size for a window of this shape, in any pixels.
    static Int2 SizeFor(Int2 windowSize);
    static void FitTo(Int2 windowSize) { _size = SizeFor(windowSize); }

private:
    static Int2 _size;
};

}  // namespace hx
