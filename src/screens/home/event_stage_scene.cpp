/*
 * Brings up the day-map scene and lets its screen direct it. OnStart makes sure that the journey
 * has stage events, shows EventStageView, then collects the prop rows, fits the camera to the
 * screen and reports the scene as loaded. From then on the screen steers props and people through
 * the calls handed over in EventStageData.
 */
#include "screens/home/event_stage_scene.h"

#include "app/base/logging/log_manager.h"
#include "app/scenes/scene_loader.h"
#include "app/screen_size.h"
#include "engine/render/camera.h"
#include "player/day_map/event_stage_scenery.h"
#include "player/day_map/event_stage_walk_people.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/event_stage_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<EventStageScene>();

constexpr float SHORT_SCREEN = 1080;
constexpr float TALL_SCREEN = 1669;
constexpr float SHORT_VIEW = 5.4f;
constexpr float TALL_VIEW = 6.37f;
constexpr float PROGRESS_WITH_UI = 0.6f;

/// The scene can be the first that a new player's record meets.
void EnsureJourney() {
    StageManager& journey = StageManager::Instance();
    // Events already there are kept. This has to run before the UI loads, because EventStageView
    // builds its day cells from the list.
    if (journey.LastStageEvent.empty()) journey.GenerateStageEvent(Me::Instance().Player->currentStageId, false);
}

}  // namespace

REGISTER_COMPONENT(EventStageScene);

float EventStageScene::Tallness(float screenHeight) { return InverseLerp(SHORT_SCREEN, TALL_SCREEN, screenHeight); }

void EventStageScene::Describe(Fields& fields) {
    fields("people", people)("smallGrass", smallGrass)("bigGrass", bigGrass);
    fields("moveDuation", moveDuation)("sceneSpeedAfterClick", sceneSpeedAfterClick);
}

Task<> EventStageScene::OnStart() {
    EnsureJourney();
    co_await LoadSceneUI();
    // The scene may have been destroyed during the wait, and all that follows touches its members.
    if (IsDestroyed()) co_return;

    // Children without the component are skipped. Until this loop has run _objs is empty, so a
    // StartAll or StopAll from the screen before then reaches no props.
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (const auto props = child->GetObject().GetComponent<EventStageWalkObj>()) _objs.push_back(props);
    }
    OnScenePrepared();
    LOG.Debug("SceneLoader---场景加载完成");
    // Comes last, when props, people and camera are set up.
    SceneLoader::Instance().PublishProgress(1, SceneState::Loaded);
}

Task<> EventStageScene::LoadSceneUI() {
    // The screen can outlive the scene.
    const auto whileAlive = [scene = Ref<EventStageScene>(this)](auto action) {
        // The reference is tested at each call, so a call after the scene is gone does nothing.
        // std::invoke lets the same wrapper take member functions and lambdas.
        return [scene, action] {
            if (scene) std::invoke(action, *scene);
        };
    };
    const auto data = std::make_shared<EventStageView::EventStageData>();
    // The same duration goes to PeopleRun, so the run and the screen's shutters are timed by one
    // value.
    data->moveDuration = static_cast<float>(moveDuation);
    data->startScene = whileAlive(&EventStageScene::StartAll);
    data->stopScene = whileAlive(&EventStageScene::StopAll);
    data->resetPeoplePos = whileAlive([](EventStageScene& scene) { scene.people->ResetPosition(); });
    data->scenePeopleMove = whileAlive(&EventStageScene::PeopleRun);
    data->RefreshCharactor = whileAlive([](EventStageScene& scene) { scene.people->ReGenerate(); });

    co_await UIManager::Instance().CreateAndShowPanelAsync<EventStageView>(data);
    LOG.Debug("SceneLoader---加载场景UI");
    SceneLoader::Instance().PublishProgress(PROGRESS_WITH_UI, SceneState::LerpUpdate);
}

void EventStageScene::OnScenePrepared() {
    const float tallness = Tallness(ScreenSize::height());
    // Halfway between the two screen heights, at 1374.5 pixels, tallness is 0.5 and the view size
    // 5.885; from that height on the tall foreground is used.
    Camera::Main()->orthographicSize = Lerp(SHORT_VIEW, TALL_VIEW, tallness);
    const bool isTall = tallness >= 0.5f;
    smallGrass->SetActive(!isTall);
    bigGrass->SetActive(isTall);
    for (const auto& props : _objs) props->Init();
    people->Init();
}

// Stops nothing: each row is switched to the changed speed, with sceneSpeedAfterClick as its
// factor. StartAll clears only the switch and leaves the factor in place.
void EventStageScene::StopAll() {
    for (const auto& props : _objs) {
        props->changeSpeed = true;
        props->speedFactor = sceneSpeedAfterClick;
    }
}

void EventStageScene::StartAll() {
    for (const auto& props : _objs) props->changeSpeed = false;
}

void EventStageScene::PeopleRun() { people->RunForward(static_cast<float>(moveDuation)); }

}  // namespace hx
