/*
 * Runs the game on a desktop by joining SDL's window, input and sound to the system's clocks,
 * environment and folders. The constructor settles the data folder and the seed before it opens
 * the window, then tries the sound, which may be missing. In a frame, BeginFrame waits for the due
 * time and measures the step, and PollInput hands SDL's queue to the input translator along with
 * the window's size. Fatal errors go to a message box, or to the log when none can be shown.
 */
#include "engine/platform/desktop/desktop_platform.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text_utils.h"
#include "engine/platform/desktop/sdl_audio_device.h"
#include "engine/platform/desktop/sdl_input.h"
#include "engine/platform/desktop/sdl_window.h"
#include "engine/platform/program_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

constexpr int DEFAULT_FRAME_RATE = 60;

/// Follows the XDG base directory rules, by which a relative path counts as unset.
fs::path UserDataFolder() {
    // An empty value is not absolute either, so it falls through to HOME just as a relative one
    // does.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return dataHome;

    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("There is nowhere to save: neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local" / "share";
}

// The device gives fewer bits at a draw than the seed holds, so the distribution joins several
// draws to cover all 64.
uint64_t UnpredictableSeed() {
    std::random_device device;
    return std::uniform_int_distribution<uint64_t>()(device);
}

// Sound is optional: a failure to open it becomes a warning and a null device, which Audio() then
// returns. Callers must expect that null.
std::unique_ptr<AudioDevice> OpenAudio() {
    try {
        return std::make_unique<SdlAudioDevice>();
    } catch (const Error& error) {
        Log::Warning("Playing without sound: {0}", error.what());
        return nullptr;
    }
}

/// The system's message box shows each line whole, however wide, so a long reason is broken between its words.
std::string WrapLines(std::string_view text) {
    constexpr size_t MOST_LETTERS = 72;
    std::string wrapped;
    size_t lineStart = 0;
    for (const std::string_view word : Split(text, ' ')) {
        // The sum leaves out the space to be added, hence >= rather than >. After 60 letters a
        // word of 11 still fits, making 72 with its space, while one of 12 starts a new line. The
        // first test keeps a word longer than the limit from being preceded by an empty line; it
        // stays whole.
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + word.size() >= MOST_LETTERS) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (!wrapped.empty()) {
            wrapped += ' ';
        }
        wrapped += word;
    }
    return wrapped;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const DesktopSettings& settings)
    : _title(settings.title),
      _dataFolder(settings.dataFolder.empty() ? UserDataFolder() / settings.folderName : settings.dataFolder),
      _seed(UnpredictableSeed()),
      _window(std::make_unique<SdlWindow>(settings.title, settings.windowSize)),
      _input(std::make_unique<SdlInput>()),
      _audio(OpenAudio()) {
    SetTargetFrameRate(DEFAULT_FRAME_RATE);
}

// Defined here, where SdlInput and SdlWindow are complete types; the header only declares them,
// and their unique_ptrs could not delete them there.
DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::ShowFatalError(const std::string& message) {
    if (!_window->ShowFatalError(_title, WrapLines(message))) TellWithoutABox(message);
}

void DesktopPlatform::ShowFatalError(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(message).c_str(), nullptr) != 0) {
        TellWithoutABox(message);
    }
}

void DesktopPlatform::TellWithoutABox(const std::string& message) {
    // A desktop without a service for dialogs still has the terminal and the log, which the warning reaches.
    Log::Warning("No message box could be shown ({0}), so it is said here: {1}", SDL_GetError(), message);
}

// Returns the seconds since the previous call, or since construction for the first one.
float DesktopPlatform::BeginFrame() {
    std::this_thread::sleep_until(_frameDue);
    const Clock::time_point now = Clock::now();
    // Counting from when this frame was due keeps the pace even; a late frame earns no burst of quick ones.
    _frameDue = std::max(_frameDue + _framePeriod, now);
    // The exchange stores this frame's start and yields the last one, so the wait above is part of
    // the time returned.
    return std::chrono::duration<float>(now - std::exchange(_frameStart, now)).count();
}

std::vector<InputEvent> DesktopPlatform::PollInput() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) _input->Translate(event, _window->Size(), events);
    return events;
}

DateTime DesktopPlatform::UtcNow() const {
    return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
}

// The steady clock never steps back when the system's time is set, which suits measuring spans,
// but its value is no date.
TimeSpan DesktopPlatform::Uptime() const {
    return std::chrono::duration_cast<TimeSpan>(Clock::now().time_since_epoch());
}

fs::path DesktopPlatform::PackageFolder() const { return PackageBesideProgram(); }

Display* DesktopPlatform::GetDisplay() { return _window.get(); }

Int2 DesktopPlatform::WindowSize() const { return _window->Size(); }

// Asks anew at each call, so a change to daylight saving shows. The offset counts seconds east of
// UTC, 7200 for two hours ahead, and is zero if the local time cannot be told.
TimeSpan DesktopPlatform::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

std::string DesktopPlatform::SystemLanguage() const {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset. The
    // value is returned raw, such as de_DE.UTF-8.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return locale;
    }
    return Platform::SystemLanguage();
}

void DesktopPlatform::SetTargetFrameRate(int framesPerSecond) {
    const Clock::duration second = std::chrono::seconds(1);
    // A rate of 60 gives about 16.7 ms. Zero or less gives no period, so the due time is never
    // ahead of the clock and BeginFrame does not wait.
    _framePeriod = framesPerSecond > 0 ? second / framesPerSecond : Clock::duration::zero();
}

void DesktopPlatform::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace hx
