#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "driver/game_driver.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "played_game.h"
#include "ui/framework/dialogs/cut_scene_view.h"
#include "ui/framework/dialogs/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

/// A frame this long is a stutter that a player sees.
constexpr double STUTTER_MS = 50;
/// A frame in sight may take this much of the main thread's time: two frames at 60 a second.
constexpr double BUDGET_MS = 33;
constexpr int FIRST_JOURNEYS = 2;
constexpr int ALL_JOURNEYS = 10;

/// Whether a loading screen, or the shutters wholly shut, hide the game from the player.
bool IsCovered() {
    const Ref<UIManager> views = SceneManager::Instance().FindComponent<UIManager>();
    if (!views) return false;
    if (views->TryGet<LoadingView>() || views->TryGet<LoadingView>(LoadingView::ENTER_LOCATION)) return true;
    const Ref<CutSceneView> shutters = views->TryGet<CutSceneView>();
    return shutters && shutters->IsIdle();
}

/// Times each frame from the input phase to the end of the drawing, both on the wall clock and as the main thread's
/// processor time. On a software driver the wall time is mostly the drawing threads', and on a shared machine it is
/// whatever the others leave, so the processor time is what judges a frame. Made after every other service, it runs
/// last in each phase, so the time covers the whole frame but for the reading of the platform.
///
/// A frame that loads a scene is counted apart, and so is one behind a loading screen or shut shutters: the player
/// sees no stutter then.
class FrameClock final : public EngineService {
public:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) {
            _wall.Restart();
            _processor.Restart();
        }
        if (phase != FramePhase::Draw) return;
        const double wallMs = _wall.Seconds() * 1000;
        const double ms = _processor.Seconds() * 1000;
        ++_frames;
        _longest = std::max(_longest, wallMs);
        if (std::exchange(_hasLoadedScene, false)) {
            if (wallMs > STUTTER_MS) ++_slowSceneLoads;
            _sceneLoads.push_back(ms);
            fmt::print(stderr, "frame {0}: {1:.1f} ms, {2:.1f} ms on the main thread, loading a scene\n", _frames,
                       wallMs, ms);
        } else if (IsCovered()) {
            _longestCovered = std::max(_longestCovered, ms);
        } else {
            if (wallMs > STUTTER_MS) ++_stutters;
            if (ms > BUDGET_MS) ++_overBudget;
            _longestInSight = std::max(_longestInSight, ms);
            if (ms > BUDGET_MS)
                fmt::print(stderr, "frame {0}: {1:.1f} ms, {2:.1f} ms on the main thread\n", _frames, wallMs, ms);
        }
    }

    void Report(benchmark::State& state) const {
        state.counters["frames"] = _frames;
        state.counters["longest ms"] = _longest;
        state.counters["over 50 ms"] = _stutters;
        state.counters["slow scene loads"] = _slowSceneLoads;
        state.counters["main thread in sight ms"] = _longestInSight;
        state.counters["main thread over 33 ms"] = _overBudget;
        state.counters["main thread covered ms"] = _longestCovered;
        state.counters["scene loads"] = static_cast<double>(_sceneLoads.size());
        state.counters["scene load ms"] = _sceneLoads.empty() ? 0 : std::ranges::max(_sceneLoads);
    }

private:
    double _longest = 0;
    double _longestInSight = 0;
    double _longestCovered = 0;
    int _stutters = 0;
    int _overBudget = 0;
    int _slowSceneLoads = 0;
    int _frames = 0;
    /// The main thread's time in each frame that loaded a scene, in order.
    std::vector<double> _sceneLoads;
    Stopwatch _wall;
    ThreadStopwatch _processor;
    bool _hasLoadedScene = false;
    Connection _sceneLoaded = SceneManager::Instance().sceneLoaded.Connect([this](Scene&) { _hasLoadedScene = true; });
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
/// time, and the first showing of the login panel. Also times the start before the first frame, on the main thread.
void FirstDaysDrawn(benchmark::State& state) {
    ShowOnlyErrors();
    for ([[maybe_unused]] auto iteration : state) {
        const ThreadStopwatch start;
        GameDriver game({.seed = 1, .drawsEveryFrame = true});
        state.counters["start ms"] = start.Seconds() * 1000;
        FrameClock& clock = Engine::Service<FrameClock>();
        Play(game, "autoplay tutorial\nautoplay camp 2\n");
        clock.Report(state);
    }
}

/// The home screen drawn anew in each of the languages whose letters it has not drawn yet: the first use of many
/// glyphs at once. Counts the frames after the home screen was first shown.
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
