/*
 * Brings a scene in over several frames. LoadSceneAsync requests the asset and starts the
 * coroutine RunLoad, which hands the decoded model to the SceneManager; both share one SceneLoad,
 * which the caller polls.
 */
#include "engine/assets/scene_asset.h"

#include "engine/assets/template_loader.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/waits.h"

namespace hx {
namespace {

constexpr float PROGRESS_WHEN_READ = 0.9f;

Task<> RunLoad(std::shared_ptr<SceneLoad> load, AssetHandle handle, std::string location) {
    try {
        co_await handle.Loaded();
        const AssetPtr<SceneAsset> asset = handle.Get<SceneAsset>();
        if (!asset) throw Error("The package has no scene {0}", location);
        load->progress = PROGRESS_WHEN_READ;
        // The frame's wait lets a poller see 0.9 before the objects are built.
        co_await NextFrame();
        load->scene = SceneManager::Instance().Load(asset->Name(), asset->Model());
        load->progress = 1;
    } catch (const std::exception& error) {
        load->error = error.what();
    }
    // Reached after success and failure alike, and last, so that a poller who sees it finds the
    // scene or the error filled in.
    load->isDone = true;
}

}  // namespace

REGISTER_ASSET(SceneAsset);

std::shared_ptr<SceneAsset> SceneAsset::Decode(const AssetSource& source) {
    auto scene = std::make_shared<SceneAsset>();
    scene->_model = LoadTemplate(source);
    return scene;
}

std::shared_ptr<const SceneLoad> LoadSceneAsync(std::shared_ptr<Package> package, std::string location) {
    auto load = std::make_shared<SceneLoad>();
    const AssetHandle handle = Package::LoadAsync(std::move(package), location);
    RunLoad(load, handle, std::move(location));
    return load;
}

}  // namespace hx
