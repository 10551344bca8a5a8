#include "app/scenes/scene_loader.h"

#include "app/base/assets/asset_manager.h"
#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/scenes/scene_base.h"
#include "engine/assets/scene_asset.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "engine/scene/waits.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<SceneLoader>();

/// The step of simulated progress in each frame.
constexpr float Increment = 0.03f;
constexpr float PAUSE_SECONDS = 0.3f;
/// The bar when the package has read a scene, which it reports as 0.9.
constexpr float SCENE_READ_PROGRESS = 0.27f;
/// Keeps rounding from costing, or adding, a step of the bar.
constexpr float TOLERANCE = 1e-6f;

void Trace(std::string_view format, const auto&... args) {
    if (LOG.IsDebugEnabled()) LOG.DebugFormat(format, args...);
}

/// A little of the bar, different each time, to fill while the old scene is still there.
float DrawSimulatedProgress() {
    constexpr float MOST_PERCENT = 30;
    constexpr float LEAST_SHARE = 0.2f;
    const float toProgress = std::trunc(Random::Range(LEAST_SHARE, 1.0f) * MOST_PERCENT) / 100;
    Trace("toProgress: {0}", toProgress);
    return toProgress * GameDefine::SCENE_PROGRESS_POINT;
}

void DisposeController(const Scene& scene) {
    for (const Ref<GameObject>& root : scene.RootObjects()) {
        const Ref<SceneBase> controller = root->GetComponentInChildren<SceneBase>();
        if (!controller) continue;
        controller->Dispose();
        return;
    }
}

Task<> Unload(Ref<Scene> scene) {
    SceneManager& scenes = SceneManager::Instance();
    if (!scene || scene.Get() == &scenes.BootScene()) co_return;

    Trace("SceneLoader Unload Current");
    DisposeController(*scene);
    const Task<> unloadOperation = scenes.Unload(scene);
    while (!unloadOperation.IsDone()) {
        Trace("SceneLoader Wait unloadOperation.isDone");
        co_await NextFrame();
    }
}

Task<> UnloadAll() {
    const std::vector<std::shared_ptr<Scene>> loaded = SceneManager::Instance().Scenes();
    for (const std::shared_ptr<Scene>& scene : loaded) co_await Unload(scene.get());
}

}  // namespace

REGISTER_COMPONENT(SceneLoader);

void SceneLoader::Awake() { SceneManager::Instance().sceneLoaded.Connect(*this, &SceneLoader::SetActiveScene); }

void SceneLoader::SetActiveScene(Scene& scene) { SceneManager::Instance().SetActiveScene(scene); }

void SceneLoader::LoadNewScene(std::string sceneName, LoadSceneMode sceneMode, bool unloadCurrent) {
    if (!_isLoading) LoadScene(std::move(sceneName), sceneMode, unloadCurrent);
}

Task<> SceneLoader::LoadScene(std::string sceneName, LoadSceneMode sceneMode, bool unloadCurrent) {
    _isLoading = true;
    onLoadBegin.Raise();
    Trace("SceneLoader LoadScene: {0}", sceneName);

    try {
        const float simulatedProgress = DrawSimulatedProgress();
        if (unloadCurrent) {
            co_await SimulateProgress(simulatedProgress);
            co_await Unload(SceneManager::Instance().ActiveScene());
        }
        if (sceneMode == LoadSceneMode::Single) co_await UnloadAll();
        // What the scene that went read is read again only where the next one needs more of it.
        AssetManager::Instance().DefaultPackage()->ReleaseIdleBundles();
        co_await LoadNew(sceneName, simulatedProgress);
    } catch (const std::exception& error) {
        LOG.Error(Format("Cannot load the scene {0}.", sceneName), error);
        // Nothing else would take the loading screen away.
        Engine::Current().Stop(
            Format("The game cannot go on: the scene {0} cannot be loaded. {1}", sceneName, error.what()));
    }

    onLoadEnd.Raise();
    _isLoading = false;
}

Task<> SceneLoader::SimulateProgress(float target) {
    co_await Wait(PAUSE_SECONDS);
    co_await ClimbTo(0, target);
    co_await Wait(PAUSE_SECONDS);
}

Task<> SceneLoader::ClimbTo(float from, float target) {
    float shown = from;
    while (shown < target - TOLERANCE) {
        // Each step waits for a frame's end first: a climb that begins after another wait in the same frame would
        // otherwise give the bar two values at once.
        co_await EndOfFrame();
        shown += Increment;
        PublishProgress(shown, SceneState::Instantiating);
    }
}

Task<> SceneLoader::LoadNew(std::string sceneName, float simulatedProgress) {
    Trace("SceneLoader LoadNew");
    const auto load = LoadSceneAsync(AssetManager::Instance().DefaultPackage(), std::move(sceneName));

    float shown = 0;
    while (shown < SCENE_READ_PROGRESS - TOLERANCE && load->error.empty()) {
        shown = load->progress * GameDefine::SCENE_PROGRESS_POINT;
        if (shown > simulatedProgress) PublishProgress(shown, SceneState::Instantiating);
        Trace("SceneLoader LoadNew Progress: {0}", shown);
        co_await NextFrame();
    }
    if (!load->error.empty()) throw Error(load->error);

    co_await ClimbTo(SCENE_READ_PROGRESS, GameDefine::SCENE_PROGRESS_POINT);
    co_await WaitUntil([load] { return load->isDone; });
    if (!load->error.empty()) throw Error(load->error);
}

}  // namespace hx
