#pragma once

#include <memory>

#include "engine/platform/platform.h"
#include "engine/render/image32.h"

namespace hx {

class GlDevice;

/// Draws frames into memory, with no window and no display: for screenshots, tests and contact sheets.
class OffscreenSurface final : public Display {
public:
    /// Throws when the system has no OpenGL ES 3 driver.
    explicit OffscreenSurface(Int2 size);
    ~OffscreenSurface() override;

    /// Returns when the frame is wholly drawn.
    void Show(const DrawList& frame) override;
    /// The last frame drawn.
    Image32 Capture() const;

    float PixelScale() const override;

private:
    class Context;

    Int2 _size;
    std::unique_ptr<Context> _context;
    std::unique_ptr<GlDevice> _device;
};

}  // namespace hx
