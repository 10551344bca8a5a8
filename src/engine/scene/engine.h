#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/platform.h"

namespace hx {

class Object;
class Preferences;

/// The moments of a frame at which services are called, in their order.
enum class FramePhase {
    Input,
    /// Pointer events, finished loads and the host's answers. The FixedUpdate and Update hooks follow.
    Messages,
    Waits,
    /// Entity systems, the write-back of their transforms and the late systems. The Animate hooks follow.
    Systems,
    /// Tweens. The LateUpdate hooks follow.
    Animation,
    /// Destruction follows.
    EndOfFrame,
    Layout,
    Draw,
};

/// State that a module keeps for as long as the engine runs. See Engine::Service.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
};

/// The frame loop, and the owner of everything that lives in it. There is one at a time.
class Engine {
public:
    explicit Engine(Platform& platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Announces the quit, unloads every scene and ends the coroutines that still wait.
    ~Engine();

    /// Throws when no engine runs.
    static Engine& Current();
    static bool Exists();

    /// The engine's one T, made at its first use. Services are called in the order of their making.
    template <class T>
    static T& Service() {
        static const size_t slot = NewServiceSlot();
        if (EngineService* service = FindService(slot)) return static_cast<T&>(*service);
        return static_cast<T&>(Current().AddService(slot, std::make_unique<T>()));
    }

    void RunFrame();
    /// Runs frames until Quit, and returns its exit code.
    int Run();
    /// The first exit code that is not 0 holds.
    void Quit(int exitCode = 0);
    bool IsQuitting() const { return _isQuitting; }
    int ExitCode() const { return _exitCode; }
    /// Logs the reason, shows it to the player and quits with a failure. The frame under way still ends, and only the
    /// first reason is shown.
    void Stop(const std::string& reason);

    Platform& GetPlatform() const { return _platform; }
    Preferences& GetPreferences() const { return *_preferences; }
    const std::vector<InputEvent>& InputEvents() const { return _inputEvents; }
    /// The chance of play and that of looks, both seeded from the platform as the engine starts (see Random).
    RandomGenerator& PlayRandom() { return _playRandom; }
    RandomGenerator& LooksRandom() { return _looksRandom; }

    /// Runs the action when this frame destroys its objects.
    void AtFrameEnd(std::function<void()> action);
    /// Keeps the memory of a destroyed object until the frame ends, since its own code may still be running.
    void Bury(std::shared_ptr<Object> object);

private:
    static size_t NewServiceSlot();
    static EngineService* FindService(size_t slot);
    EngineService& AddService(size_t slot, std::unique_ptr<EngineService> service);

    void ReadPlatform();
    void RunFixedSteps();
    void RunPhase(FramePhase phase);
    void DestroyMarkedObjects();

    Platform& _platform;
    std::unique_ptr<Preferences> _preferences;
    RandomGenerator _playRandom;
    RandomGenerator _looksRandom;
    std::vector<std::unique_ptr<EngineService>> _services;
    std::vector<EngineService*> _servicesBySlot;
    std::vector<InputEvent> _inputEvents;
    std::vector<std::function<void()>> _frameEndActions;
    std::vector<std::shared_ptr<Object>> _buried;
    float _unsteppedSeconds = 0;
    bool _isQuitting = false;
    int _exitCode = 0;
};

}  // namespace hx
