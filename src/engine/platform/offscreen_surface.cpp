/*
 * Draws frames into an EGL pbuffer through a GlDevice and reads the pixels back into an image.
 * Every surface has a context of its own on a common display, so the methods that draw or read
 * make that context current first; several surfaces can then be used in turn. Show fills the
 * buffer that Capture reads, and a failed EGL step throws through Require.
 */
#include "engine/platform/offscreen_surface.h"

#include <algorithm>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/core/error.h"
#include "engine/platform/gl/gl_device.h"
#include "engine/platform/letterbox.h"

namespace hx {
namespace {

// Call it straight after the step it checks, since eglGetError reports on the thread's latest EGL
// call only.
void Require(bool succeeded, const char* step) {
    if (!succeeded) throw Error("Cannot draw off screen: {0} failed with EGL error {1}", step, eglGetError());
}

/// Stays open for the process, since all surfaces share it and loading the driver is slow.
EGLDisplay OpenDisplay() {
    // The same arguments yield the same display each time, and initialising it again has no
    // further effect.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "opening the display");
    return display;
}

EGLConfig ChooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr EGLint WANTED[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_ALPHA_SIZE, 8,
        EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call also succeeds when no configuration matches, so the count has to be checked as
    // well.
    Require(eglChooseConfig(display, WANTED, &config, 1, &count) && count > 0, "choosing a pixel format");
    return config;
}

}  // namespace

class OffscreenSurface::Context {
public:
    explicit Context(Int2 size) : _display(OpenDisplay()) {
        EGLConfig config = ChooseConfig(_display);
        const EGLint surfaceSize[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        _surface = eglCreatePbufferSurface(_display, config, surfaceSize);
        Require(_surface != EGL_NO_SURFACE, "creating the surface");

        constexpr EGLint VERSION[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, VERSION);
        Require(_context != EGL_NO_CONTEXT && MakeCurrent(), "creating the context");
    }

    ~Context() {
        // EGL puts off destroying a context or surface that is still current, so both are released
        // first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
        eglDestroySurface(_display, _surface);
    }

    bool MakeCurrent() const { return eglMakeCurrent(_display, _surface, _surface, _context); }

private:
    EGLDisplay _display;
    EGLSurface _surface = EGL_NO_SURFACE;
    EGLContext _context = EGL_NO_CONTEXT;
};

// The context comes first because its constructor leaves it current, ready for the device to be
// built in it.
OffscreenSurface::OffscreenSurface(Int2 size)
    : _size(size), _context(std::make_unique<Context>(size)), _device(std::make_unique<GlDevice>()) {}

// The device is destroyed before the context, as members go in reverse order. Another surface may
// have been used since, so this one's context is made current again for that.
OffscreenSurface::~OffscreenSurface() { _context->MakeCurrent(); }

void OffscreenSurface::Show(const DrawList& frame) {
    Require(_context->MakeCurrent(), "entering the context");
    _device->Draw(frame, _size);
    glFinish();
}

Image32 OffscreenSurface::Capture() const {
    Require(_context->MakeCurrent(), "entering the context");
    Image32 image(_size, COLOR_CLEAR);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // OpenGL delivers the bottom row first, so the rows are mirrored in place. With a height of 5,
    // rows 0 and 1 change places with 4 and 3, and row 2 stays.
    for (int row = 0; row < _size.y / 2; ++row) {
        std::swap_ranges(image.Pixel(0, row), image.Pixel(0, row + 1), image.Pixel(0, _size.y - 1 - row));
    }
    return image;
}

float OffscreenSurface::PixelScale() const { return Letterbox(_size).Scale(); }

}  // namespace hx
