#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace hx {

class SdlInput;
class SdlWindow;

/// How the game appears on a desktop.
struct DesktopSettings {
    std::string title;
    /// The name of its folder among the user's data.
    std::string folderName;
    /// Empty for the usual place.
    std::filesystem::path dataFolder;
    /// Zero for the largest that fits the desktop.
    Int2 windowSize{0, 0};
};

/// A real machine: a resizable window, the mouse, touches and keys, the system's clocks and the user's folders.
class DesktopPlatform final : public Platform {
public:
    /// Opens the window. Throws when there is no display or no OpenGL ES 3.
    explicit DesktopPlatform(const DesktopSettings& settings);
    ~DesktopPlatform() override;

    float BeginFrame() override;
    std::vector<InputEvent> PollInput() override;
    DateTime UtcNow() const override;
    TimeSpan Uptime() const override;
    uint64_t RandomSeed() const override { return _seed; }
    std::filesystem::path DataFolder() const override { return _dataFolder; }
    std::filesystem::path PackageFolder() const override;
    Display* GetDisplay() override;
    Int2 WindowSize() const override;
    TimeSpan UtcOffset() const override;
    std::string SystemLanguage() const override;
    AudioDevice* Audio() override { return _audio.get(); }
    void SetTargetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake() override;
    void ShowFatalError(const std::string& message) override;

    /// The same without a window, for what fails before one opens. Where no box can be shown, the message goes to the
    /// terminal and the log as a warning.
    static void ShowFatalError(const std::string& title, const std::string& message);

private:
    static void TellWithoutABox(const std::string& message);

    using Clock = std::chrono::steady_clock;

    std::string _title;
    std::filesystem::path _dataFolder;
    uint64_t _seed;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<SdlInput> _input;
    std::unique_ptr<AudioDevice> _audio;
    Clock::duration _framePeriod{};
    Clock::time_point _frameStart = Clock::now();
    Clock::time_point _frameDue = _frameStart;
};

}  // namespace hx
