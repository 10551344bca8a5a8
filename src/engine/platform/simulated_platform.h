#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/platform.h"

namespace hx {

/// A machine without a window, for tools and tests: its clocks move by a fixed step each frame, and its input is what
/// it is sent.
class SimulatedPlatform : public Platform {
public:
    /// Starts with an empty data folder of its own, which goes with it.
    SimulatedPlatform();
    SimulatedPlatform(const SimulatedPlatform&) = delete;
    SimulatedPlatform& operator=(const SimulatedPlatform&) = delete;
    ~SimulatedPlatform() override;

    /// The next frame gets the event.
    void Send(InputEvent event) { _input.push_back(std::move(event)); }

    float BeginFrame() override;
    std::vector<InputEvent> PollInput() override { return std::exchange(_input, {}); }
    DateTime UtcNow() const override { return startTime + uptime; }
    TimeSpan Uptime() const override { return uptime; }
    uint64_t RandomSeed() const override { return seed; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    std::filesystem::path PackageFolder() const override { return packageFolder; }
    Int2 WindowSize() const override { return windowSize; }
    void Vibrate(int /*milliseconds*/) override { ++vibrationCount; }
    void ShowFatalError(const std::string& message) override { fatalErrors.push_back(message); }

    float frameSeconds = 1.f / 60;
    DateTime startTime = FromCalendar({.year = 2030, .month = 1, .day = 1});
    /// Add to it to let time pass between two frames.
    TimeSpan uptime{};
    uint64_t seed = 1;
    std::filesystem::path dataFolder;
    /// By default, the package beside the running program.
    std::filesystem::path packageFolder;
    int vibrationCount = 0;
    /// What the game would have shown before it stopped.
    std::vector<std::string> fatalErrors;
    /// The shape of the screen that the game believes it has.
    Int2 windowSize{SCREEN_WIDTH, SCREEN_HEIGHT};

private:
    std::filesystem::path _temporaryFolder;
    std::vector<InputEvent> _input;
};

}  // namespace hx
