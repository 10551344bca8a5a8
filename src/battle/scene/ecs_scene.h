#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/events/event_center.h"
#include "battle/base/battle_define.h"
#include "battle/base/battle_world.h"
#include "battle/data/battle_stage.h"
#include "battle/data/character_init_data.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/stage_event_factor.h"
#include "battle/presentation/effects/battle_audio.h"
#include "battle/scene/battle_spectacles.h"
#include "battle/scene/day_turnover.h"
#include "battle/scene/formation_seats.h"
#include "battle/scene/lineup/lineup_scene.h"
#include "battle/scene/scene_faces.h"
#include "engine/assets/asset.h"
#include "engine/ecs/world_ref.h"
#include "player/records/battle_statistics.h"

namespace hx {

class AssetLoader;
class BattleInfoView;
class FormationView;
class TileLoopedMap;
struct ActorSpawnEvent;
struct FormationItemInfo;

/// The controller of the battle scene, which is loaded anew for each day of a journey. It holds the battle's phase,
/// its event bus and its assets, and turns the lineup into units. Its other duties are objects of their own, which it
/// holds and gives a narrow view of itself: the places for units that join a fight, the sounds, the spectacles, and
/// the day's end. It is the stage of the fight's rules; the lineup, the HUD, the camera and the developer's panels
/// reach it through faces of their own, which it links into its world as it starts.
class ECSScene : public LineupScene, public BattleStage {
public:
    /// The battle's phase and flags, which the world holds in its `BattlePhase`.
    static constexpr BattlePhaseField<BattleStateType, &BattlePhase::stateType> StateType{};
    static constexpr BattlePhaseField<bool, &BattlePhase::isPlayingBossComing> IsPlayingBossComing{};
    static constexpr BattlePhaseField<bool, &BattlePhase::isTestMode> IsTestMode{};
    /// Of the fight in progress, which the battle's world holds. Never null; the player's record shares it.
    static constexpr HeldBattleStatistics battleStatistics{};

    /// Empty outside the battle scene. The battle's world holds the link, which the scene makes as it starts.
    static Ref<ECSScene> Instance() { return BattleStage::Current().As<ECSScene>(); }

    /// The world into which the scene brings the day's units, and links itself and its faces as it starts: the
    /// engine's battle world unless it is given another before its first frame.
    World& GetWorld() const { return *_world; }
    void SetWorld(World& world);

    /// Goes back to the phase before any battle.
    static void Reset();

    EventCenter& Events() override { return eventCenter; }
    AssetLoader& Loader() override { return *loader; }
    /// Every asset of the day is loaded through it, and released with the scene.
    void SetLoader(std::shared_ptr<AssetLoader> dayLoader) { loader = std::move(dayLoader); }
    const StageEventFactor& StageFactor() const override { return stageFactor; }
    StageEventFactor& StageFactor() { return stageFactor; }
    Ref<BattleCameraController> CameraRig() const { return mainCameraController; }
    const BattleResult& Result() const { return turnover->battleResult; }
    /// Empty until the hero has spawned.
    Ref<GameObject> HeroBody() const { return mainPlayer; }
    /// Empty until the HUD has loaded.
    Ref<BattleInfoView> InfoView() const { return battleInfoView; }
    /// The places still free for units that join the fight.
    FormationSeats& Seats() { return seats; }

    /// The faces by which the lineup's screens, the cut scene, the HUD, the camera's users and the developer's panels
    /// reach the scene. Each lives and dies with the scene.
    Ref<BattleLineup> LineupFace() { return {_lineupFace, *this}; }
    Ref<FormationReadiness> ReadinessFace() { return {_readinessFace, *this}; }
    Ref<BattleStageCamera> CameraFace() { return {_cameraFace, *this}; }
    Ref<BattleStageHud> HudFace() { return {_hudFace, *this}; }
    Ref<DeveloperStage> DeveloperFace() { return {_developerFace, *this}; }

    /// Queues work for the next frame's update. What it queues in turn runs in that update too.
    void AddTask(std::function<void()> action) { actions.push_back(std::move(action)); }

    Task<> OnFight();
    Task<> OnFightTest();
    /// Remembers a layout that a developer has picked, and aims the camera at the lineup.
    void LoadStageData(const FormationItemInfo& stageItem);

    /// Clears what the battle systems keep from one fight to the next.
    static void ResetSystems();

    Entity AddCharacter(const CharacterInitData& initData) override;
    void RecalcContainerByStageBuff(BattleAttributeContainer& container, UnitCampType campType) const override;
    Vec2 PopNextFormationGridPosOffset(bool isMeleeAttack) override;
    bool HasFreeFormationGrid() const { return !seats.formationGridPoses.empty(); }
    Int2 PopNextFormationGrid(bool isMeleeAttack);
    void ConsumeFormationGrid(Int2 gridIndex);

    /// Ends the load: closes the cut scene, listens for units that spawn, and takes the sound service.
    void Init();
    /// Closes the cut scene and reports the scene loaded, without waiting for either.
    void OnScenePrepared() { LoadSceneEnd(); }

    void PlayAudio(std::string_view audioPath) override;
    void CreateLevelUpEffect() { spectacles->CreateLevelUpEffect(); }
    void PlayLevelUpAttribute(int toLevel) { spectacles->PlayLevelUpAttribute(toLevel); }
    Routine PlayBossComing(ActorSpawnEvent evt);

    void OnFightWantEnd(BattleResult result) override { turnover->OnFightWantEnd(std::move(result)); }
    void OnCheckReward(bool isWin) override { turnover->OnCheckReward(isWin); }
    void OnFightSettlementFlowEnd() override { turnover->OnFightSettlementFlowEnd(); }

    void PlayLevelUpEffect() override { spectacles->PlayLevelUpEffect(); }

    /// Loads the next day behind the cut scene.
    void ShowCutScene() { turnover->ShowCutScene(); }
    /// Closes the HUD and the formation screen.
    Task<> DisposeBattleInfoUI();
    /// Clears the field of the lineup and of every entity.
    void CleanEcs();

    void Describe(Fields& fields) override;

protected:
    /// Makes the scene and its faces the current ones of its world, in place of any other day's.
    void LinkFaces();

    void OnAwake() override;
    Task<> OnStart() override;
    void OnUpdate() override;
    void OnSelfDestroy() override;

private:
    Task<> EnteringStage();
    Task<> LoadStageData();
    void LoadResources();
    Task<> LoadSceneObjects();
    Task<> LoadUI();
    void InitListener();
    Task<> LoadSceneEnd();
    void DealAction();

    void EnterBattling(bool isTestMode);
    void InitStageFactor();
    void AddLineupUnits();
    void CleanActorForBattle(GameObject& model) const;

    void OnActorSpawned(const ActorSpawnEvent& evt);

    /// Empties its world's links, unless another day's scene has taken them.
    void UnlinkFaces();

    /// The places still free for units that join the fight.
    FormationSeats seats;
    /// The hero's level-ups and the bosses' entrances.
    Ref<BattleSpectacles> spectacles;
    /// Holds the fight's result, and ends the day.
    Ref<DayTurnover> turnover;
    Ref<BattleInfoView> battleInfoView;
    /// The object of the developer's battle view; empty unless developer mode was on at the load.
    Ref<GameObject> debugView;
    /// The hero's body, once it has spawned.
    Ref<GameObject> mainPlayer;
    EventCenter eventCenter;
    StageEventFactor stageFactor;
    std::shared_ptr<AssetLoader> loader;

    Ref<FormationView> _formationView;
    /// The endless ground of the day's scenery, which follows the camera of the scene's world.
    Ref<TileLoopedMap> ground;
    std::deque<std::function<void()>> actions;
    /// The battle's world, into which the scene brings the day's units.
    WorldRef _world{BattleWorldLink::Linked()};

    SceneLineupFace _lineupFace{*this};
    SceneReadinessFace _readinessFace{*this};
    SceneCameraFace _cameraFace{*this};
    SceneHudFace _hudFace{*this};
    SceneDeveloperFace _developerFace{*this};
    SceneSpectacleFace _spectacleFace{*this};
    SceneTurnoverFace _turnoverFace{*this};
};

}  // namespace hx
