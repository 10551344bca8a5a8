/*
 * Opens the home panel after a short delay and publishes loading progress to the scene loader: 0.6
 * once the panel call has completed, then 1 with the Loaded state. OnStart awaits the first step,
 * so the Loaded report cannot come before the panel.
 */
#include "screens/home/main_scene.h"

#include "app/base/logging/log_manager.h"
#include "app/scenes/scene_loader.h"
#include "engine/scene/waits.h"
#include "screens/home/mall_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<MainScene>();

constexpr float OPENING_DELAY = 0.5f;
constexpr float PROGRESS_WITH_UI = 0.6f;

}  // namespace

REGISTER_COMPONENT(MainScene);

Task<> MainScene::OnStart() {
    co_await LoadSceneUI();
    LoadSceneEnd();
}

Task<> MainScene::LoadSceneUI() {
    co_await Wait(OPENING_DELAY);
    _panel = co_await UIManager::Instance().CreateAndShowPanelAsync<MallView>();
    if (LOG.IsDebugEnabled()) LOG.Debug("SceneLoader---加载场景UI");
    SceneLoader::Instance().PublishProgress(PROGRESS_WITH_UI, SceneState::LerpUpdate);
}

void MainScene::LoadSceneEnd() {
    if (LOG.IsDebugEnabled()) LOG.Debug("SceneLoader---场景加载完成");
    SceneLoader::Instance().PublishProgress(1, SceneState::Loaded);
}

}  // namespace hx
