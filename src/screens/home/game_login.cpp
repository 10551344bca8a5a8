/*
 * Signs the player in when the panel starts and, at the click on the enter button, loads the
 * tutorial battle or the main scene. OnEnter reports the start and sets off OnClickLogin, which
 * waits until the scene loader is free before it decides where to go.
 */
#include "screens/home/game_login.h"

#include "app/base/game_define.h"
#include "app/host/sdk_wrapper.h"
#include "app/scenes/scene_loader.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

/// The battle starts even when the energy falls short.
void BeginTutorialJourney() {
    StageManager& journey = StageManager::Instance();
    journey.GenerateStageEvent(StageInfo::STAGE_ID_TUTORIAL, false);
    journey.TryCostEnergy();
    Me::Instance().Player->hasProgress = true;
}

}  // namespace

REGISTER_COMPONENT(GameLogin);

void GameLogin::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("btnEnter", btnEnter)("btnClear", btnClear);
}

void GameLogin::OnInitStart() {
    SdkWrapper& sdk = SdkWrapper::Instance();
    sdk.Login();
    sdk.ReportOpenApp();
    sdk.EnterReportSceneViewType(ReportSceneViewType::Login);

    btnEnter->onClick.Connect(*this, &GameLogin::OnEnter);
    // The clear button is optional in the layout.
    if (btnClear) btnClear->onClick.Connect(*this, [] { PlayerDataContext::ClearData(false); });
}

void GameLogin::OnEnter() {
    SdkWrapper::Instance().ReportGameStart();
    // Not switched on again in this class, so one click starts one load.
    btnEnter->SetInteractable(false);
    OnClickLogin();
}

Task<> GameLogin::OnClickLogin() {
    // The login scene starts to load once this panel is shown, and the loader drops a request made during that load.
    co_await WaitUntil([this] { return !IsShowing() && !SceneLoader::Instance().IsLoading(); });
    co_await UIManager::Instance().ShowEnterLoading();

    // Decided after the waits, from the player's stage at that moment. With tutorials off, a
    // player on the tutorial stage goes to the main scene.
    const bool isTutorial =
        TutorialManager::IsTutorialEnable() && Me::Instance().Player->currentStageId == StageInfo::STAGE_ID_TUTORIAL;
    // Has to come before the load request, so that the battle scene finds the journey's events
    // generated.
    if (isTutorial) BeginTutorialJourney();
    SceneLoader::Instance().LoadNewScene(isTutorial ? GameDefine::SCENE_NAME_FOREST_ECS : GameDefine::SCENE_NAME_MAIN);
    co_await Close();
}

}  // namespace hx
