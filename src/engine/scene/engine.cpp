/*
 * Drives the frame and owns the services, the actions put off to the frame's end and the buried
 * objects. RunFrame reads the platform, then weaves the phases of the services and the hooks of
 * the behaviours together in a fixed order. A service is made when first asked for: its type's
 * slot leads to a plain pointer, while a second list owns the services in the order of their
 * making. Phases are called in that order, and the destructor takes them down in reverse.
 */
#include "engine/scene/engine.h"

#include <atomic>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/platform/virtual_screen.h"
#include "engine/scene/behaviour_runner.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

constexpr const char* PREFERENCES_FILE = "preferences.json";

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(Platform& platform)
    : _platform(platform), _preferences(std::make_unique<Preferences>(platform.DataFolder() / PREFERENCES_FILE)) {
    // A constructor that throws runs no destructor, so the engine already running stays the
    // current one.
    if (currentEngine) throw Error("An engine is already running");
    currentEngine = this;
    Time::_clocks = {};
    // One platform seed yields two generators, so numbers drawn for looks do not shift those drawn
    // for play.
    RandomGenerator seeds(platform.RandomSeed());
    _playRandom = RandomGenerator(seeds.Next());
    _looksRandom = RandomGenerator(seeds.Next());
    VirtualScreen::FitTo(platform.WindowSize());
}

Engine::~Engine() {
    // Set before the shutdown, so code that runs during it already sees IsQuitting.
    _isQuitting = true;
    Service<SceneManager>().Shutdown();
    DestroySuspendedCoroutines();
    // Dropped without being run.
    _frameEndActions.clear();
    // A dying service or object may bury more objects or call for another service, so this goes on
    // until both lists are empty.
    while (!_services.empty() || !_buried.empty()) {
        std::exchange(_buried, {}).clear();
        if (_services.empty()) continue;
        const std::unique_ptr<EngineService> last = std::move(_services.back());
        _services.pop_back();
        // The slot is emptied before the service dies at the end of this turn, so no lookup can
        // return one that is being destroyed.
        std::ranges::replace(_servicesBySlot, last.get(), nullptr);
    }
    // Only now, because everything destroyed above may still ask for the current engine.
    currentEngine = nullptr;
    VirtualScreen::FitTo({SCREEN_WIDTH, SCREEN_HEIGHT});
}

Engine& Engine::Current() {
    if (!currentEngine) throw Error("No engine is running");
    return *currentEngine;
}

bool Engine::Exists() { return currentEngine != nullptr; }

void Engine::RunFrame() {
    auto& behaviours = Service<BehaviourRunner>();
    ReadPlatform();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Messages);
    RunFixedSteps();
    behaviours.Run(FrameHook::Update);
    RunPhase(FramePhase::Waits);
    RunPhase(FramePhase::Systems);
    behaviours.Run(FrameHook::Animate);
    RunPhase(FramePhase::Animation);
    behaviours.Run(FrameHook::LateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    // Comes before Layout and Draw, so neither phase meets the objects destroyed in this frame.
    DestroyMarkedObjects();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
}

int Engine::Run() {
    while (!_isQuitting) RunFrame();
    return _exitCode;
}

void Engine::Quit(int exitCode) {
    _isQuitting = true;
    if (_exitCode == 0) _exitCode = exitCode;
}

void Engine::Stop(const std::string& reason) {
    Log::Error("{0}", reason);
    // Must be asked before Quit, which sets the code.
    if (_exitCode == 0) _platform.ShowFatalError(reason);
    Quit(EXIT_FAILURE);
}

void Engine::AtFrameEnd(std::function<void()> action) { _frameEndActions.push_back(std::move(action)); }

void Engine::Bury(std::shared_ptr<Object> object) { _buried.push_back(std::move(object)); }

// Slots are numbered for the whole process, not per engine. A later engine may use slot 7 first,
// and AddService then fills the slots below it with null.
size_t Engine::NewServiceSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

EngineService* Engine::FindService(size_t slot) {
    const std::vector<EngineService*>& slots = Current()._servicesBySlot;
    return slot < slots.size() ? slots[slot] : nullptr;
}

EngineService& Engine::AddService(size_t slot, std::unique_ptr<EngineService> service) {
    if (slot >= _servicesBySlot.size()) _servicesBySlot.resize(slot + 1);
    _servicesBySlot[slot] = service.get();
    return *_services.emplace_back(std::move(service));
}

void Engine::ReadPlatform() {
    Time::Advance(_platform.BeginFrame());
    _inputEvents = _platform.PollInput();
    if (std::ranges::count(_inputEvents, InputEvent::Type::Quit, &InputEvent::type) > 0) Quit();
}

void Engine::RunFixedSteps() {
    // Time left over is carried to the next frame. If the step were 0.02, a frame of 0.05 would
    // run two steps and keep 0.01.
    for (_unsteppedSeconds += Time::Delta(); _unsteppedSeconds >= Time::FIXED_DELTA;
         _unsteppedSeconds -= Time::FIXED_DELTA) {
        Service<BehaviourRunner>().Run(FrameHook::FixedUpdate);
    }
}

void Engine::RunPhase(FramePhase phase) {
    const std::string_view name = EnumName(phase);
    // NOLINTNEXTLINE(modernize-loop-convert): a service may make another
    for (size_t i = 0; i < _services.size(); ++i) {
        // Indexed anew at each call, since a service made meanwhile can move the list's storage.
        // The new one is still called in this phase.
        Guarded(name, [&] { _services[i]->OnPhase(phase); });
    }
}

void Engine::DestroyMarkedObjects() {
    while (!_frameEndActions.empty()) {
        // The list is swapped out first, because an action may add others; those run in the next
        // round, still within this frame.
        for (const auto& action : std::exchange(_frameEndActions, {})) Guarded("the frame's end", action);
    }
    DestroyStrandedCoroutines();
    // Objects buried by these destructors land in the fresh list and stay until the next frame's
    // end.
    std::exchange(_buried, {}).clear();
}

}  // namespace hx
