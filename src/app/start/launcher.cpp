#include "app/start/launcher.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_manager.h"
#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/gm_manager.h"
#include "app/scenes/scene_loader.h"
#include "app/screen_size.h"
#include "app/util/time_utils.h"
#include "battle/base/battle_world.h"
#include "battle/flow/template_manager_system.h"
#include "battle/scene/battle_systems.h"
#include "battle/scene/ecs_scene.h"
#include "config/config_loader.h"
#include "config/generator_config.h"
#include "engine/ecs/world.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/game_login.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<Launcher>();

constexpr int FRAMES_PER_SECOND = 60;
/// Long enough to read two sentences.
constexpr float SAVE_TOAST_SECONDS = 5;
/// Long enough to read a file's name and write it down.
constexpr float KEPT_SAVE_TOAST_SECONDS = 10;
/// A game day begins at the same moment everywhere: at midnight of this zone, in hours from UTC.
constexpr int GAME_TIME_ZONE = 8;

Task<> SetClock() {
    TimeUtils::SetServerTimeInfo(co_await TimeUtils::GetTimeStampAsync(false), GAME_TIME_ZONE);
    LOG.DebugFormat("Server Time: {0}", TimeUtils::CurDateTime());
}

void LoadPlayer(World& battleWorld) {
    TutorialManager::Instance().SetBattleWorld(battleWorld);
    TutorialManager::Instance().Init();  // goes on, with the player's steps, once its view has loaded
    Me::Instance().InitMe();
    GMManager::Instance();
    AudioPlayerManager::Instance().Init();
    StageManager::Initialize();
    TutorialManager::Instance().Release();
}

/// The window's shape, at the design's width, so that what fits itself to the screen sees its real shape.
void RecordScreenSize() {
    const Int2 window = Engine::Current().GetPlatform().WindowSize();
    if (window.x <= 0 || window.y <= 0) return ScreenSize::Init(ScreenSize::DEISGN_WIDTH, ScreenSize::DEISGN_HEIGHT);
    const double height = static_cast<double>(ScreenSize::DEISGN_WIDTH) * window.y / window.x;
    ScreenSize::Init(ScreenSize::DEISGN_WIDTH, static_cast<float>(height));
}

void PrepareBattles(World& battleWorld) {
    AddBattleSystems(battleWorld);
    battleWorld.GetSystem<TemplateManagerSystem>().Init();
}

}  // namespace

REGISTER_COMPONENT(Launcher);

void Launcher::RunOnStart() {
    GeneratorConfig::Configs.clear();
    AssetManager::Release();
    ECSScene::Reset();
    SingletonBase::ReleaseAll();
}

void Launcher::Describe(Fields& fields) { fields("tempCamera", tempCamera); }

void Launcher::Awake() {
    LOG.Info("Launcher Startup");
    LogManager::Default().Level = Level::INFO;
    Platform& platform = Engine::Current().GetPlatform();
    platform.SetTargetFrameRate(FRAMES_PER_SECOND);
    platform.KeepScreenAwake();
}

Task<> Launcher::StartUp() {
    try {
        co_await StartServices();
    } catch (const std::exception& error) {
        // Playing on would show an empty screen forever, and could save over what failed to load.
        Engine::Current().Stop(Format("The game cannot start. {0}", error.what()));
    }
}

Task<> Launcher::StartServices() {
    if (LOG.IsDebugEnabled()) LOG.Debug("Game Start.");
    co_await SetClock();
    co_await AssetManager::Instance().Init();
    // The login panel's template is read in the frame that opens the package, which has little else to do, and kept
    // until the panel shows: the frame that shows it also draws all its pictures for the first time.
    const AssetHandle loginPanel =
        firstScene.empty() ? AssetManager::Instance().LoadAssetSync(GameLogin::LOCATION) : AssetHandle();
    co_await ConfigLoader::Load();
    co_await UIManager::Instance().Init();
    World& battleWorld = BattleWorldLink::Linked();
    LoadPlayer(battleWorld);
    PrepareBattles(battleWorld);
    RecordScreenSize();
    co_await ShowFirstScreen();

    SceneManager::Instance().sceneLoaded.Connect(*this, &Launcher::OnSceneLoaded);
    _isStarted = true;
}

Task<> Launcher::ShowFirstScreen() {
    if (firstScene.empty()) co_await UIManager::Instance().CreateAndShowPanelAsync<GameLogin>();
    const std::string scene = firstScene.empty() ? GameDefine::SCENE_NAME_LOGIN : firstScene;
    SceneLoader::Instance().LoadNewScene(scene, LoadSceneMode::Additive, false);
}

void Launcher::Update() {
    // A toast shown while one scene gives way to the next goes with the old one, and one under a loading screen or a
    // cut scene is never seen: the words wait until nothing covers them.
    if (!_isStarted || SceneLoader::Instance().IsLoading() || UIManager::Instance().HasPrograss()) return;
    if (const std::string keptAs = Me::Instance().TakeKeptSaveName(); !keptAs.empty()) {
        UIManager::Instance().ShowToastLocalize("ui_toast_save_damaged", KEPT_SAVE_TOAST_SECONDS, keptAs);
    } else if (const std::string_view notice = Me::Instance().TakeSavingNotice(); !notice.empty()) {
        UIManager::Instance().ShowToastLocalize(notice, SAVE_TOAST_SECONDS);
    }
}

void Launcher::OnSceneLoaded() {
    SceneManager::Instance().sceneLoaded.Disconnect(*this);
    if (tempCamera) tempCamera->GetObject().SetActive(false);
}

}  // namespace hx
