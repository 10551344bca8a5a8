#pragma once

#include <memory>
#include <string>

#include "engine/assets/package.h"
#include "engine/scene/scene.h"

namespace hx {

/// The objects with which a scene starts: a template whose root's children become the scene's roots.
class SceneAsset final : public Asset {
public:
    static constexpr std::string_view KIND = "Scene";
    static constexpr std::string_view EXTENSION = "";
    static std::shared_ptr<SceneAsset> Decode(const AssetSource& source);

    const GameObject& Model() const { return *_model; }

private:
    std::shared_ptr<GameObject> _model;
};

/// The progress of a scene on its way in.
struct SceneLoad {
    /// 0.9 once the scene is read, and 1 when it has joined the others.
    float progress = 0;
    bool isDone = false;
    /// Why the load has failed, if it has. It is done then.
    std::string error;
    Ref<Scene> scene;
};

/// Adds a scene to the loaded ones over the next frames. See SceneManager::sceneLoaded.
std::shared_ptr<const SceneLoad> LoadSceneAsync(std::shared_ptr<Package> package, std::string location);

}  // namespace hx
