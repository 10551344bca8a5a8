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
#include "battle/hud/battle_stage_hud.h"
#include "battle/presentation/effects/battle_audio.h"
#include "battle/scene/battle_spectacles.h"
#include "battle/scene/day_turnover.h"
#include "battle/scene/developer_stage.h"
#include "battle/scene/formation_seats.h"
#include "battle/scene/lineup/lineup_scene.h"
#include "engine/assets/asset.h"
#include "engine/ecs/world_ref.h"
#include "player/records/battle_statistics.h"

namespace hx {

class AssetLoader;
class BattleInfoView;
class FormationView;
struct ActorSpawnEvent;
struct FormationItemInfo;

/// The controller of the battle scene, which is loaded anew for each day of a journey. It holds the battle's phase,
/// its event bus and its assets, and turns the lineup into units. Its other duties are objects of their own, which it
/// holds and gives a narrow view of itself: the places for units that join a fight, the sounds, the spectacles, and
/// the day's end.
class ECSScene : public LineupScene,
                 public BattleStageHud,
                 public DeveloperStage,
                 public SpectacleStage,
                 public TurnoverStage {
public:
    /// The battle's phase and flags, which the world holds in its `BattlePhase`.
    static constexpr BattlePhaseField<BattleStateType, &BattlePhase::stateType> StateType{};
    static constexpr BattlePhaseField<bool, &BattlePhase::isPlayingBossComing> IsPlayingBossComing{};
    static constexpr BattlePhaseField<bool, &BattlePhase::isTestMode> IsTestMode{};
    /// Of the fight in progress, which the battle's world holds. Never null; the player's record shares it.
    static constexpr HeldBattleStatistics battleStatistics{};

    /// Empty outside the battle scene. The battle's world holds the link, which the scene makes as it starts.
    static Ref<ECSScene> Instance() { return BattleStage::Current().As<ECSScene>(); }

    /// Goes back to the phase before any battle.
    static void Reset();

    EventCenter& Events() override { return eventCenter; }
    AssetLoader& Loader() override { return *loader; }
    const StageEventFactor& StageFactor() const override { return stageFactor; }
    Ref<BattleCameraController> CameraRig() const override { return mainCameraController; }
    const BattleResult& Result() const override { return turnover->battleResult; }
    Ref<GameObject> HeroBody() const override { return mainPlayer; }
    Ref<BattleInfoView> InfoView() const override { return battleInfoView; }

    /// Queues work for the next frame's update. What it queues in turn runs in that update too.
    void AddTask(std::function<void()> action) { actions.push_back(std::move(action)); }

    Task<> OnFight() override;
    Task<> OnFightTest() override;
    void LoadStageData(const FormationItemInfo& stageItem) override;

    /// Clears what the battle systems keep from one fight to the next.
    static void ResetSystems();

    Entity AddCharacter(const CharacterInitData& initData) override;
    void RecalcContainerByStageBuff(BattleAttributeContainer& container, UnitCampType campType) const override;
    Vec2 PopNextFormationGridPosOffset(bool isMeleeAttack) override;
    bool HasFreeFormationGrid() const override { return !seats.formationGridPoses.empty(); }
    Int2 PopNextFormationGrid(bool isMeleeAttack);
    void ConsumeFormationGrid(Int2 gridIndex);

    /// Ends the load: closes the cut scene, listens for units that spawn, and takes the sound service.
    void Init();
    /// Closes the cut scene and reports the scene loaded, without waiting for either.
    void OnScenePrepared() { LoadSceneEnd(); }

    void PlayAudio(std::string_view audioPath) override;
    void CreateLevelUpEffect() { spectacles->CreateLevelUpEffect(); }
    void PlayLevelUpAttribute(int toLevel) override { spectacles->PlayLevelUpAttribute(toLevel); }
    Routine PlayBossComing(ActorSpawnEvent evt);

    void OnFightWantEnd(BattleResult result) override { turnover->OnFightWantEnd(std::move(result)); }
    void OnCheckReward(bool isWin) override { turnover->OnCheckReward(isWin); }
    void OnFightSettlementFlowEnd() override { turnover->OnFightSettlementFlowEnd(); }

    void PlayLevelUpEffect() override { spectacles->PlayLevelUpEffect(); }

    /// Loads the next day behind the cut scene.
    void ShowCutScene() { turnover->ShowCutScene(); }
    Task<> DisposeBattleInfoUI() override;
    void CleanEcs() override;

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
    /// Every asset of the day is loaded through it, and released with the scene.
    std::shared_ptr<AssetLoader> loader;

protected:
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

    Ref<FormationView> _formationView;
    std::deque<std::function<void()>> actions;
    /// The battle's world, into which the scene brings the day's units; it is made with the scene.
    WorldRef _world{BattleWorldLink::Linked()};
};

}  // namespace hx
