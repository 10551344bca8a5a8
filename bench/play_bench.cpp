#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "driver/game_driver.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "played_game.h"

namespace hx {
namespace {

/// A frame this long is a stutter that a player sees.
constexpr double STUTTER_MS = 50;
constexpr int FIRST_JOURNEYS = 2;
constexpr int ALL_JOURNEYS = 10;

/// Times each frame from the input phase to the end of the drawing. Made after every other service, it runs last in
/// each phase, so the time covers the whole frame but for the reading of the platform. A frame that loads a scene is
/// counted apart: the player watches a loading screen or closed doors then.
class FrameClock final : public EngineService {
public:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) _frame.Restart();
        if (phase != FramePhase::Draw) return;
        const double ms = _frame.Seconds() * 1000;
        const bool isSceneLoad = std::exchange(_hasLoadedScene, false);
        _longest = std::max(_longest, ms);
        ++_frames;
        if (ms <= STUTTER_MS) return;
        ++(isSceneLoad ? _slowSceneLoads : _stutters);
        fmt::print(stderr, "frame {0}: {1:.1f} ms{2}\n", _frames, ms, isSceneLoad ? ", loading a scene" : "");
    }

    void Report(benchmark::State& state) const {
        state.counters["frames"] = _frames;
        state.counters["longest ms"] = _longest;
        state.counters["over 50 ms"] = _stutters;
        state.counters["slow scene loads"] = _slowSceneLoads;
    }

private:
    double _longest = 0;
    int _stutters = 0;
    int _slowSceneLoads = 0;
    int _frames = 0;
    Stopwatch _frame;
    bool _hasLoadedScene = false;
    Connection _sceneLoads = SceneManager::Instance().sceneLoaded.Connect([this](Scene&) { _hasLoadedScene = true; });
};

/// The resident memory of this process, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

/// A new player's tutorial and first days, drawn at 540 x 1080: spawns, popups and texts that appear for the first
/// time. Counts the frames over 50 ms, and apart from them the slow frames that load a scene.
void FirstDaysDrawn(benchmark::State& state) {
    ShowOnlyErrors();
    for ([[maybe_unused]] auto iteration : state) {
        GameDriver game({.seed = 1, .drawsEveryFrame = true});
        FrameClock& clock = Engine::Service<FrameClock>();
        Play(game, "autoplay tutorial\nautoplay camp 2\n");
        clock.Report(state);
    }
}

/// The home screen drawn anew in each of the languages whose letters it has not drawn yet: the first use of many
/// glyphs at once. Counts the frames over 50 ms after the home screen was first shown.
void LanguagesDrawn(benchmark::State& state) {
    ShowOnlyErrors();
    for ([[maybe_unused]] auto iteration : state) {
        GameDriver game({.seed = 1, .drawsEveryFrame = true});
        Play(game, "autoplay camp 1\nrestart\nwait-view GameLogin\ntap btnEnter\nwait 3\ntap cancelButton\nwait 2\n");
        FrameClock& clock = Engine::Service<FrameClock>();
        for (const char* language :
             {"Japanese", "Korean", "Chinese", "ChineseTraditional", "Thai", "Arabic", "Russian"})
            Play(game, fmt::format("tap btnSetting\ntap {0}\nwait 2\n", language));
        clock.Report(state);
    }
}

/// Whether memory keeps growing from one journey to the next, in one process.
void JourneysMemory(benchmark::State& state) {
    ShowOnlyErrors();
    for ([[maybe_unused]] auto iteration : state) {
        GameDriver game({.seed = 1});
        Play(game, "autoplay tutorial\n");
        for (int journey = 1; journey <= ALL_JOURNEYS; ++journey) {
            Play(game, "autoplay journey\n");
            fmt::print(stderr, "{0} MB after journey {1}\n", ResidentMegabytes(), journey);
            if (journey == FIRST_JOURNEYS) state.counters["MB after 2"] = ResidentMegabytes();
        }
        state.counters["MB after 10"] = ResidentMegabytes();
    }
}

BENCHMARK(FirstDaysDrawn)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LanguagesDrawn)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(JourneysMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace hx
