#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/platform/simulated_platform.h"
#include "engine/scene/engine.h"

namespace hx {

class OffscreenSurface;
class StandInHost;
class World;

/// Folds the state of every unit of the world's fight, as it stands after a frame, into the hash.
uint64_t HashFightFrame(const World& world, uint64_t hash);

struct DriverOptions {
    /// Empty gives a fresh folder that goes with the driver.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    Int2 size{540, 1080};
    /// Otherwise only screenshots are drawn.
    bool drawsEveryFrame = false;
    bool developer = false;
    std::string firstScene;
};

/// Runs the real game with the real content, off screen and as fast as it can, and plays it through the platform's
/// input alone. Positions are pixels of the virtual screen, from its bottom left; widgets are named as FindWidgets has
/// it. Whatever waits has a watchdog, and throws when that runs out.
class GameDriver {
public:
    static constexpr float WATCHDOG_SECONDS = 30;

    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();

    /// Quits the game and starts it again on the same data.
    void Restart();

    void RunFrames(int count = 1);
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float maxSeconds = WATCHDOG_SECONDS);
    void WaitForView(std::string_view className, float maxSeconds = WATCHDOG_SECONDS);
    /// Waits until a finger can reach the widget and it stands still, and returns where.
    Vec2 Reach(std::string_view widget);

    /// These reach the game with the next frame.
    void Press(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Release(int finger = 0);
    void SetKey(Key key, bool isDown);

    void Tap(Vec2 position);
    void Tap(std::string_view widget) { Tap(Reach(widget)); }
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

    /// A picture of the screen: a JPEG file for the extension .jpg or .jpeg, a PNG file otherwise.
    void Shot(const std::filesystem::path& file);
    /// Runs after every frame from now on; an empty function stops it. What it throws ends the command that ran.
    void Watch(std::function<void()> watcher) { _watcher = std::move(watcher); }

    SimulatedPlatform& GetPlatform() { return _platform; }
    StandInHost& GetHost() const { return *_host; }
    int64_t FrameCount() const { return _frameCount; }
    /// Whether the game has quit by itself, as after a failed start.
    bool HasQuit() const { return _engine->IsQuitting(); }
    int ExitCode() const { return _engine->ExitCode(); }
    /// Covers every frame of every fight so far, and the player record as it stands.
    uint64_t Hash() const;

private:
    struct DrivenPlatform final : SimulatedPlatform {
        Display* GetDisplay() override { return display; }
        Display* display = nullptr;
    };

    OffscreenSurface& Surface();
    void HashFight();
    Error QuitError() const;

    DriverOptions _options;
    DrivenPlatform _platform;
    std::unique_ptr<OffscreenSurface> _surface;
    std::shared_ptr<StandInHost> _host;
    std::optional<Engine> _engine;
    std::map<int, Vec2> _fingers;
    std::function<void()> _watcher;
    int64_t _frameCount = 0;
    uint64_t _fightHash = HASH_START;
};

}  // namespace hx
