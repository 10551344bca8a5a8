/*
 * Opens a resizable window with an OpenGL ES 3 context and shows the engine's draw lists in it.
 * Video brings SDL's video subsystem up and down, and refuses to go on when nothing could be seen.
 * The window comes first, then its context, then the device that draws through it. Sizes come in
 * two units: Size in the window's own, SizeInPixels in those of the surface drawn to.
 */
#include "engine/platform/desktop/sdl_window.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/platform/gl/gl_device.h"
#include "engine/platform/letterbox.h"

namespace hx {
namespace {

/// Leaves room for the title bar.
constexpr float SHARE_OF_DESKTOP = 0.92f;
constexpr int SMALLEST_FRACTION_OF_SCREEN = 6;
constexpr int STENCIL_BITS = 8;
constexpr int CHANNEL_BITS = 8;

[[noreturn]] void Fail(std::string_view step) { throw Error("Cannot {0}: {1}", step, SDL_GetError()); }

[[noreturn]] void FailWithoutDisplay() {
    throw Error("There is no display: set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen");
}

/// Asked before SDL probes its drivers, one of which prints a complaint of its own outside a user's login.
bool MayHaveDisplay() {
    // The last one counts because a Wayland client without WAYLAND_DISPLAY still looks for a
    // default socket in that folder. A clue only means that trying is worthwhile; SDL's start
    // decides.
    constexpr std::array CLUES{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::ranges::any_of(CLUES, SDL_getenv);
}

/// Without a display SDL quietly takes a driver that shows nothing, which only whoever asked for it can want.
bool HasFallenBackOffScreen() {
    // Call this only once video has started: before that SDL returns null, from which no
    // string_view can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!wanted || !*wanted);
}

Int2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Int2(SCREEN_WIDTH, SCREEN_HEIGHT) / 2;
    const int height = std::min(ToInt(static_cast<float>(desktop.h) * SHARE_OF_DESKTOP), SCREEN_HEIGHT);
    // Multiplying before dividing keeps the whole-number ratio from being cut off. Were the screen
    // 1920 by 1080, a desktop of 1200 by 1000 would give a height of 920 and a width of 1635, cut
    // to 1200; the height is then worked out again as 675 to keep the shape.
    const int width = std::min(height * SCREEN_WIDTH / SCREEN_HEIGHT, desktop.w);
    return {width, width * SCREEN_HEIGHT / SCREEN_WIDTH};
}

SDL_Window* OpenWindow(const std::string& title, Int2 size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHANNEL_BITS);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);

    // One side that is zero or less discards both.
    if (size.x <= 0 || size.y <= 0) size = SizeThatFitsDesktop();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("open a window");
    SDL_SetWindowMinimumSize(window, SCREEN_WIDTH / SMALLEST_FRACTION_OF_SCREEN,
                             SCREEN_HEIGHT / SMALLEST_FRACTION_OF_SCREEN);
    return window;
}

}  // namespace

SdlWindow::Video::Video() {
    // Neither pointer is to be reported a second time as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise hold the screen saver off from the start; this leaves that to
    // KeepScreenAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Keeps SDL from asking an X11 compositor to step aside for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!MayHaveDisplay()) FailWithoutDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("reach the display");
    if (HasFallenBackOffScreen()) {
        // The destructor does not run for a constructor that throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailWithoutDisplay();
    }
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const std::string& title, Int2 size)
    : _window(OpenWindow(title, size), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("start OpenGL ES 3");
    // Where the driver cannot wait for the display, the platform's own pacing is enough.
    SDL_GL_SetSwapInterval(1);
    // Creating the context also made it current, which OpenGL calls need, so the device can only
    // come after it.
    _device = std::make_unique<GlDevice>();
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::Show(const DrawList& frame) {
    // A minimized window gets neither a drawing nor a swap, so only the platform's sleep paces the
    // loop meanwhile.
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) return;
    _device->Draw(frame, SizeInPixels());
    SDL_GL_SwapWindow(_window.get());
}

float SdlWindow::PixelScale() const { return Letterbox(SizeInPixels()).Scale(); }

// Returns false when no box could be shown, on which the platform writes the message to the log
// instead.
bool SdlWindow::ShowFatalError(const std::string& title, const std::string& message) const {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), _window.get()) == 0;
}

Int2 SdlWindow::Size() const {
    Int2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

// On a dense display this can exceed Size: a window of 1280 by 720 at double scale has 2560 by
// 1440 pixels. Drawing must use this one, and pointer positions the other.
Int2 SdlWindow::SizeInPixels() const {
    Int2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

}  // namespace hx
