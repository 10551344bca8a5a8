#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/render/draw_list.h"

namespace hx {

class Camera;
class Renderer;

/// Turns the scene into a draw list: what the main camera sees, then the debug lines, then the overlays.
class RenderSystem {
public:
    /// The running engine's.
    static RenderSystem& Instance();

    /// The list stays valid until the next call.
    const DrawList& BuildFrame();

    /// Window pixels for each pixel of the virtual screen, as of the last frame shown; glyphs are rasterised for it.
    float pixelScale = 1;

    /// Raised in every built frame with the screen view set; the canvas draws here.
    Signal<DrawList&> drawingOverlay;
};

}  // namespace hx
