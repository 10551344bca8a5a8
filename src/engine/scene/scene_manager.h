#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace hx {

/// The loaded scenes. The first, the boot scene, lasts as long as the engine.
class SceneManager final : public EngineService {
public:
    static SceneManager& Instance() { return Engine::Service<SceneManager>(); }

    SceneManager();

    Scene& BootScene() const { return *_scenes.front(); }
    /// The scene that new root objects join.
    Scene& ActiveScene() const { return _active ? *_active : BootScene(); }
    void SetActiveScene(Scene& scene) { _active = scene; }
    const std::vector<std::shared_ptr<Scene>>& Scenes() const { return _scenes; }

    /// Adds a scene with copies of the model's children, wakes them and raises sceneLoaded.
    Ref<Scene> Load(std::string name, const GameObject& model);
    /// Puts copies of the model's children into a scene. All of them are there before the first one wakes.
    static void Fill(Scene& scene, const GameObject& model);
    /// Destroys the scene's objects at the end of this frame and completes on the next. Throws for the boot scene.
    Task<> Unload(Ref<Scene> scene);

    /// The first active object of that name in any scene.
    Ref<GameObject> FindObject(std::string_view name) const;

    /// The first T on an active object of any scene.
    template <class T>
    Ref<T> FindComponent() const {
        for (const auto& scene : _scenes) {
            if (Ref<T> found = scene->_root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// Raised after the Awake hooks of a new scene and before its Start hooks.
    Signal<Scene&> sceneLoaded;

private:
    friend class Engine;

    void UnloadNow(Scene& scene);
    void Shutdown();

    std::vector<std::shared_ptr<Scene>> _scenes;
    Ref<Scene> _active;
};

}  // namespace hx
