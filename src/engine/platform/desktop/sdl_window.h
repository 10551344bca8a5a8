#pragma once

#include <memory>
#include <string>

#include "engine/platform/platform.h"

struct SDL_Window;

namespace hx {

class GlDevice;

/// A resizable window with an OpenGL ES 3 context, which shows the virtual screen letterboxed.
class SdlWindow final : public Display {
public:
    /// A size of zero asks for the largest portrait window that fits the desktop.
    SdlWindow(const std::string& title, Int2 size);
    ~SdlWindow() override;

    void Show(const DrawList& frame) override;
    float PixelScale() const override;

    /// In the units in which the window reports pointers, which on a dense display are larger than pixels.
    Int2 Size() const;
    /// Waits until the player closes the box. False when no box could be shown, with the reason in SDL_GetError.
    bool ShowFatalError(const std::string& title, const std::string& message) const;

private:
    /// Keeps SDL's video part running.
    struct Video {
        Video();
        ~Video();
    };

    Int2 SizeInPixels() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlDevice> _device;
};

}  // namespace hx
