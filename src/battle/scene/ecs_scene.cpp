/*
 * Runs one day's battle scene from waking to destruction. Waking hands the scene's world to the
 * scenery and adds the components for the spectacles and the day's end. Starting links the scene
 * into that world, stages the lineup, loads units and then screens, and finally listens for
 * spawns. Each frame runs the queued work before it counts battle time. Loading suspends often and
 * the scene may be destroyed meanwhile, so later steps check for that, and teardown clears the
 * world's shared links only while this scene still holds them.
 */
#include "battle/scene/ecs_scene.h"

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "app/gm_manager.h"
#include "app/scenes/scene_loader.h"
#include "battle/data/actor_spawn_event.h"
#include "battle/flow/time_system.h"
#include "battle/hud/battle_info_view.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "battle/presentation/scenery/tile_looped_map.h"
#include "battle/presentation/scenery/weather_control.h"
#include "battle/scene/views/formation_view.h"
#include "config/constant_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ECSScene>();

constexpr std::string_view DEBUG_VIEW_LOCATION = "Assets/Package/UI/Battle/Debug/BattleDebug.prefab";
constexpr Vec3 LINEUP_CENTER{-10, 0, 0};
constexpr Vec3 LINEUP_LOOK_AT{-10, 0, -3};
// The ground plane is x and z, so the centre's z, not its y, fills the rectangle's second
// coordinate.
constexpr Rect LINEUP_AREA{LINEUP_CENTER.x, LINEUP_CENTER.z, 10, 10};

}  // namespace

REGISTER_COMPONENT(ECSScene);

// Needs no scene object, because the three static fields write through to the phase that the world
// holds.
void ECSScene::Reset() {
    StateType = BattleStateType::None;
    IsPlayingBossComing = false;
    IsTestMode = false;
}

void ECSScene::SetWorld(World& world) {
    // Asked before `_world` changes, since the old world's link gives the answer. A scene that has
    // not started yet only swaps the reference, and `OnStart` links it later.
    const bool wasLinked = _world->Held<BattleStageLink>().stage.Get() == this;
    if (wasLinked) UnlinkFaces();
    _world = WorldRef(world);
    if (wasLinked) LinkFaces();
}

void ECSScene::LinkFaces() {
    World& world = *_world;
    // This link doubles as the mark of ownership: `UnlinkFaces` and `OnSelfDestroy` compare it
    // with the scene before they clear anything shared.
    world.Held<BattleStageLink>().stage = Ref<BattleStage>(this);
    world.Held<BattleLineupLink>().lineup = LineupFace();
    world.Held<BattleStageCameraLink>().camera = CameraFace();
    world.Held<BattleStageHudLink>().hud = HudFace();
    world.Held<DeveloperStageLink>().stage = DeveloperFace();
}

void ECSScene::UnlinkFaces() {
    World& world = *_world;
    if (world.Held<BattleStageLink>().stage.Get() != this) return;
    world.Held<BattleStageLink>() = {};
    world.Held<BattleLineupLink>() = {};
    world.Held<BattleStageCameraLink>() = {};
    world.Held<BattleStageHudLink>() = {};
    world.Held<DeveloperStageLink>() = {};
}

void ECSScene::Describe(Fields& fields) {
    LineupScene::Describe(fields);
    fields("ground", ground);
}

void ECSScene::OnAwake() {
    if (ground) ground->SetWorld(*_world);
    if (mainCameraController) {
        const auto weather = mainCameraController->GetComponentInChildren<WeatherControl>(true);
        if (weather) weather->SetWorld(*_world);
    }
    // Both components must exist from here on: `PlayBossComing`, `CleanEcs` and the settlement's
    // calls go through these references without a null check.
    spectacles = GetObject().AddComponent<BattleSpectacles>();
    spectacles->Bind(Ref<SpectacleStage>(_spectacleFace, *this));
    turnover = GetObject().AddComponent<DayTurnover>();
    turnover->Bind(Ref<TurnoverStage>(_turnoverFace, *this));
}

Task<> ECSScene::OnStart() {
    LinkFaces();
    UIManager::Instance().SetFormationReadiness(ReadinessFace());
    co_await EnteringStage();
    co_await LoadSceneObjects();
    // A scene destroyed during the loads must not subscribe to events or take over the world's
    // audio.
    if (IsDestroyed()) co_return;

    Init();
    LOG.Info("EcsScene OnStart Finish");
    LOG.InfoFormat("获得过剪刀总数: {0}", Me::Instance().Player->scissorTotalDropped->Value());
}

Task<> ECSScene::EnteringStage() {
    isFormationReady = false;
    StateType = BattleStateType::Prepare;
    TimeSystem::SetBattleMaxDuration(static_cast<float>(ConstantTemplateManager::Template().BattleMaxDuration));
    // Relies on the order of the enumerators: types up to and including `Boss` aim the camera and
    // draw the lineup area, later ones skip both.
    if (StageManager::Instance().RequireCurrentDayEvent().BattleEventType <= BattleEventType::Boss) {
        co_await LoadStageData();
    }
}

Task<> ECSScene::LoadStageData() {
    SetLineupCameraLookAtPos(LINEUP_LOOK_AT, LINEUP_CENTER);
    co_await DrawLineupArea(LINEUP_AREA);
}

// Unlike the overload without arguments, it saves the layout's name and leaves the lineup area as
// it is drawn.
void ECSScene::LoadStageData(const FormationItemInfo& stageItem) {
    Me::Instance().SaveFormationName(stageItem);
    SetLineupCameraLookAtPos(LINEUP_LOOK_AT, LINEUP_CENTER);
}

void ECSScene::LoadResources() {
    if (LOG.IsDebugEnabled()) LOG.Debug("SceneLoader---预加载场景资源");
    loader = AssetManager::Instance().GetNewDefaultLoader();
}

Task<> ECSScene::LoadSceneObjects() {
    // Comes first because `Loader()` dereferences the pointer that this call fills.
    LoadResources();
    co_await LoadLineupPlayerActor(false);
    co_await LoadLineupTeammates();
    if (!IsDestroyed()) co_await LoadUI();
}

Task<> ECSScene::LoadUI() {
    battleInfoView = co_await UIManager::Instance().CreateAndShowPanelAsync<BattleInfoView>(_world);
    if (!battleInfoView) co_return;
    // Loaded ahead but kept hidden; `OnFight` and `OnFightTest` show it.
    battleInfoView->SetVisibility(false);
    _formationView = co_await UIManager::Instance().CreateAndShowPanelAsync<FormationView>();
    if (_formationView) CreateLineupActorsUI(RectOf(_formationView->GetObject()));
    // Another load of the scene may replace this one while its screens load, and take the information view with it.
    if (GMManager::Instance().IsEnable() && battleInfoView) {
        debugView = loader->LoadTemplateSync(DEBUG_VIEW_LOCATION, battleInfoView->GetTransform());
    }
}

void ECSScene::Init() {
    OnScenePrepared();
    InitListener();
    _world->Held<BattleAudio>().audioPlayerManager = AudioPlayerManager::Instance();
}

Routine ECSScene::PlayBossComing(ActorSpawnEvent evt) { return spectacles->PlayBossComing(std::move(evt)); }

void ECSScene::InitListener() {
    Subscribe<ActorSpawnEvent>(this, [this](const ActorSpawnEvent& event) { OnActorSpawned(event); });
}

Task<> ECSScene::LoadSceneEnd() {
    if (LOG.IsDebugEnabled()) LOG.Debug("SceneLoader---场景加载完成");
    co_await UIManager::Instance().CloseCutScene();
    // The cut scene does this as it opens, but a slow load may have outlasted it.
    isFormationReady = StateType == BattleStateType::Prepare;
    // Published last, so whoever reacts to the loaded state finds the formation's readiness
    // already decided.
    SceneLoader::Instance().PublishProgress(1, SceneState::Loaded);
}

void ECSScene::OnUpdate() {
    // Runs in every phase. An action that starts or ends the battle therefore decides whether this
    // same frame counts as battle time.
    DealAction();
    if (StateType != BattleStateType::Battling) return;
    if (PlayerInfo* player = Me::TryGetPlayer()) player->AddBattleTime(Time::Delta());
}

void ECSScene::DealAction() {
    while (!actions.empty()) {
        // Moved out and popped before the call, so the queue is consistent if the action adds to
        // it or throws. With A and B waiting, a C queued by A runs after B in the same frame; an
        // action that always queues itself again would keep the loop from ending.
        const std::function<void()> action = std::move(actions.front());
        actions.pop_front();
        action();
    }
}

Task<> ECSScene::DisposeBattleInfoUI() {
    // Each screen is tested on its own, because `LoadUI` can stop before either exists.
    if (battleInfoView) co_await battleInfoView->Close();
    if (_formationView) co_await _formationView->Close();
}

void ECSScene::CleanEcs() {
    LOG.Info("Clean ECS");
    turnover->CancelFightEnd();
    ClearChangeEvent();
    if (_formationAreaRoot) _formationAreaRoot->Destroy();
    // Leaving `Battling` also stops `OnUpdate` from adding battle time.
    StateType = BattleStateType::Clean;
    RecycleSystem::CleanECS();
    ResetSystems();
}

void ECSScene::OnSelfDestroy() {
    ClearChangeEvent();
    IsPlayingBossComing = false;
    // A day that loaded in its place has taken the sounds and the links already.
    if (_world->Held<BattleStageLink>().stage.Get() == this) _world->Held<BattleAudio>() = {};
    // Must follow the audio check above, which reads the stage link that this call empties.
    UnlinkFaces();
    // Still null if the scene is destroyed before its assets began to load.
    if (loader) loader->ReleaseHandles();
}

}  // namespace hx
