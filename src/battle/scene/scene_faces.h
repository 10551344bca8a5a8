/*
 * Splits the scene's services into small adapters, so that code using the lineup, camera, HUD or
 * day turnover depends on one narrow interface instead of on the scene class. Each adapter
 * implements one such interface and inherits the reference to the scene from a common base. To
 * offer another service, add it to the interface, declare the override here and forward it in the
 * source file.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/hud/battle_stage_hud.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/battle_spectacles.h"
#include "battle/scene/day_turnover.h"
#include "battle/scene/developer_stage.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "ui/framework/dialogs/formation_readiness.h"

namespace hx {

// A declaration is enough here because the faces hold only a reference, which keeps the scene's
// header out of the code that includes this one.
class ECSScene;

/// The faces that the day's scene shows to the code around it. Each is a member of the scene that answers from the
/// scene's state, and a handle to one lives and dies with the scene.
class SceneFace {
protected:
    explicit SceneFace(ECSScene& scene) : _scene(scene) {}
    // Protected and not virtual: a face cannot be deleted through this base, which serves only to
    // share the reference.
    ~SceneFace() = default;
    // Being a reference, it is bound once at construction and makes the faces non-assignable.
    ECSScene& _scene;
};

// SceneFace has no access specifier and is therefore a private base, as in the classes below:
// users see a BattleLineup and cannot reach the scene through it.
class SceneLineupFace final : public BattleLineup, SceneFace {
public:
    explicit SceneLineupFace(ECSScene& scene) : SceneFace(scene) {}

    bool IsFormationReady() const override;
    const std::vector<Ref<ActorTrigger>>& GetTeammatesList() const override;
    int GetTeammatesCount() const override;
    Ref<ActorTrigger> GetActorTrigger(int64_t id) const override;
    void RefreshActorInfo() override;
    void OnTeammatesRevive() override;
    Task<> ExchangeTeammateCharacter(int64_t uid) override;
    void ClearChangeEvent() override;
    // The method has the same name as its return type, so the type needs the hx:: prefix inside
    // this class. The next method does too.
    Ref<hx::HexFormation> HexFormation() const override;
    Ref<hx::DragFormationLineupActor> DragFormationLineupActor() const override;
    int RefreshCamaraViewSize(int addCount, bool calculateRing) override;
    void SetLinerBgVisible(bool isVisible) override;
    std::optional<Vec3> FormationTitleAnchor() const override;
    void SetFormationTeamCountText(std::string countText) override;
    void SetFormationTeamCountTextEffect(bool isLight, bool isActionOpen) override;
    Task<> OnFight() override;
    Task<> OnFightTest() override;
};

// Kept apart from SceneLineupFace, so code that may set the readiness does not also get the
// lineup's methods.
class SceneReadinessFace final : public FormationReadiness, SceneFace {
public:
    explicit SceneReadinessFace(ECSScene& scene) : SceneFace(scene) {}

    void SetFormationReady(bool isReady) override;
};

class SceneCameraFace final : public BattleStageCamera, SceneFace {
public:
    explicit SceneCameraFace(ECSScene& scene) : SceneFace(scene) {}

    Ref<BattleCameraController> CameraRig() const override;
};

// Shares DisposeBattleInfoUI and CleanEcs with SceneTurnoverFace, since both interfaces ask for
// them.
class SceneHudFace final : public BattleStageHud, SceneFace {
public:
    explicit SceneHudFace(ECSScene& scene) : SceneFace(scene) {}

    const BattleResult& Result() const override;
    void PlayLevelUpAttribute(int toLevel) override;
    Task<> DisposeBattleInfoUI() override;
    void CleanEcs() override;
};

class SceneDeveloperFace final : public DeveloperStage, SceneFace {
public:
    explicit SceneDeveloperFace(ECSScene& scene) : SceneFace(scene) {}

    bool HasFreeFormationGrid() const override;
    void LoadStageData(const FormationItemInfo& stageItem) override;
};

class SceneSpectacleFace final : public SpectacleStage, SceneFace {
public:
    explicit SceneSpectacleFace(ECSScene& scene) : SceneFace(scene) {}

    AssetLoader& Loader() override;
    Ref<BattleCameraController> CameraRig() const override;
    Ref<GameObject> HeroBody() const override;
    Ref<BattleInfoView> InfoView() const override;
};

class SceneTurnoverFace final : public TurnoverStage, SceneFace {
public:
    explicit SceneTurnoverFace(ECSScene& scene) : SceneFace(scene) {}

    const StageEventFactor& StageFactor() const override;
    Ref<BattleInfoView> InfoView() const override;
    Task<> DisposeBattleInfoUI() override;
    void CleanEcs() override;
};

}  // namespace hx
