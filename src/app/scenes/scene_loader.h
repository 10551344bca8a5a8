#pragma once

#include <string>

#include "app/base/singleton_mono.h"

namespace hx {

/// What the loading bar is to do with a progress value.
enum class SceneState {
    Loading,
    Update,
    /// Move to the value smoothly.
    LerpUpdate,
    /// Move to the value, then hide the loading screen.
    Loaded,
    Unloading,
    Unloaded,
    /// What the loader itself publishes.
    Instantiating,
    Instantiated,
    Destructed,
};

/// One report of a scene change's progress.
struct SceneLoadMessage {
    SceneState State = SceneState::Loading;
    /// From 0 to 1.
    float Progress = 0;
};

enum class LoadSceneMode {
    /// The new scene takes the place of all others but the boot scene.
    Single,
    Additive,
};

/// The one way to change scenes. It fills the first `GameDefine::SCENE_PROGRESS_POINT` of the loading bar; the new
/// scene's controller reports the rest through `PublishProgress`. Every scene that loads becomes the active one.
class SceneLoader final : public SingletonMono<SceneLoader> {
public:
    /// Starts a change and returns; ignored during another. With `unloadCurrent` the active scene goes first.
    /// A scene that cannot be loaded is logged, and the load ends.
    void LoadNewScene(std::string sceneName, LoadSceneMode sceneMode = LoadSceneMode::Additive,
                      bool unloadCurrent = true);
    bool IsLoading() const { return _isLoading; }
    void PublishProgress(float progress, SceneState state) const { OnLoadProgress.Raise({state, progress}); }

    Signal<const SceneLoadMessage&> OnLoadProgress;
    Signal<> onLoadBegin;
    /// May come before the new scene's controller has started.
    Signal<> onLoadEnd;

protected:
    void Awake() override;

private:
    static void SetActiveScene(Scene& scene);

    Task<> LoadScene(std::string sceneName, LoadSceneMode sceneMode, bool unloadCurrent);
    Task<> SimulateProgress(float target);
    Task<> ClimbTo(float from, float target);
    Task<> LoadNew(std::string sceneName, float simulatedProgress);

    bool _isLoading = false;
};

}  // namespace hx
