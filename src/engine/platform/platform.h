#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/platform/input_event.h"

namespace hx {

class AudioDevice;

/// The screen that the game is designed for. The virtual screen has its width, or its height on a wider window.
inline constexpr int SCREEN_WIDTH = 1080;
inline constexpr int SCREEN_HEIGHT = 2160;
/// The longest side of a window or a picture that the game draws into.
inline constexpr int LONGEST_SURFACE_SIDE = 16384;

class DrawList;

/// Where frames are shown.
class Display {
public:
    virtual ~Display() = default;

    virtual void Show(const DrawList& frame) = 0;
    /// Real pixels for each pixel of the virtual screen.
    virtual float PixelScale() const = 0;
};

/// Everything that the frame loop takes from the machine. A test supplies its own, and so owns time, chance and input.
class Platform {
public:
    virtual ~Platform() = default;

    /// Waits until the next frame is due, and returns the seconds since the last one began.
    virtual float BeginFrame() = 0;
    /// What the player did since the last call.
    virtual std::vector<InputEvent> PollInput() = 0;

    virtual DateTime UtcNow() const = 0;
    /// Time since some fixed moment; it never jumps.
    virtual TimeSpan Uptime() const = 0;
    virtual uint64_t RandomSeed() const = 0;

    /// Where saves and preferences go.
    virtual std::filesystem::path DataFolder() const = 0;
    /// Where the packed content lies.
    virtual std::filesystem::path PackageFolder() const = 0;

    /// Without one, the frame loop builds no frames.
    virtual Display* GetDisplay() { return nullptr; }
    /// The shape of what the game is shown on, in its own pixels; the virtual screen takes it as the engine starts.
    virtual Int2 WindowSize() const { return {SCREEN_WIDTH, SCREEN_HEIGHT}; }
    /// How far the device's local time is ahead of UTC.
    virtual TimeSpan UtcOffset() const { return {}; }
    /// The device's locale, such as "en_GB" or "zh_CN".
    virtual std::string SystemLanguage() const { return "en"; }
    /// Null on a machine that makes no sound.
    virtual AudioDevice* Audio() { return nullptr; }

    /// Tells the person at the machine why the game must stop, and returns once they have read it.
    virtual void ShowFatalError(const std::string& /*message*/) {}

    virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}
    virtual void KeepScreenAwake() {}
    virtual void Vibrate(int /*milliseconds*/) {}
};

}  // namespace hx
