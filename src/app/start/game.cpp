/*
 * Boots the game into an engine that already exists: it clears the previous run, opens the
 * package, connects the host and fills the boot scene, whose launcher does the rest in later
 * frames.
 */
#include "app/start/game.h"

#include "app/base/assets/asset_manager.h"
#include "app/base/game_define.h"
#include "app/base/singleton.h"
#include "app/gm_manager.h"
#include "app/host/interface_sdk.h"
#include "app/host/stand_in_host.h"
#include "app/start/launcher.h"
#include "battle/scene/battle_systems.h"
#include "engine/assets/scene_asset.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

/// Ends the plain singletons with the engine, since they hold its assets.
struct SingletonScope final : EngineService {
    ~SingletonScope() override { SingletonBase::ReleaseAll(); }
};

AssetPtr<SceneAsset> RequireScene(std::string_view location) {
    AssetPtr<SceneAsset> scene = Package::Default().Load<SceneAsset>(location);
    if (!scene) throw Error("The package has no scene named {0}", location);
    return scene;
}

}  // namespace

void BootGame(GameOptions options) {
    LinkBattleWorld(World::Default());
    // Must precede the package's opening, because it releases the asset manager and all
    // singletons.
    Launcher::RunOnStart();
    Engine::Service<SingletonScope>();
    AssetManager::OpenShippedPackage();
    // The result is dropped; loading it now makes a wrong name fail before the host is connected.
    if (!options.firstScene.empty()) RequireScene(options.firstScene);
    InterfaceSDK::Connect(options.host ? std::move(options.host) : std::make_shared<StandInHost>());

    SceneManager& scenes = SceneManager::Instance();
    SceneManager::Fill(scenes.BootScene(), RequireScene(GameDefine::SCENE_NAME_BOOT)->Model());
    // The launcher reads this when it starts, so it is set before the engine runs a frame.
    scenes.FindComponent<Launcher>()->firstScene = std::move(options.firstScene);

    if (options.developer) {
        GMManager::Instance().SetEnable(true);
        GMManager::Instance().EnableSwitch = true;
    }
}

}  // namespace hx
