/*
 * Forwards every call on a face to the method of the same name on the scene, with no logic or
 * state of its own. The scene's full definition is needed here, while the header gets by with a
 * declaration. Several faces reach the same scene method, so an effect caused through one is
 * visible through the others.
 */
#include "battle/scene/scene_faces.h"

#include "battle/scene/ecs_scene.h"

namespace hx {

bool SceneLineupFace::IsFormationReady() const { return _scene.IsFormationReady(); }
// Passes on the scene's own list by reference, without a copy. It can change when partners join or
// leave, so take a copy before looping over it across a wait.
const std::vector<Ref<ActorTrigger>>& SceneLineupFace::GetTeammatesList() const { return _scene.GetTeammatesList(); }
int SceneLineupFace::GetTeammatesCount() const { return _scene.GetTeammatesCount(); }
Ref<ActorTrigger> SceneLineupFace::GetActorTrigger(int64_t id) const { return _scene.GetActorTrigger(id); }
void SceneLineupFace::RefreshActorInfo() { _scene.RefreshActorInfo(); }
void SceneLineupFace::OnTeammatesRevive() { _scene.OnTeammatesRevive(); }
// Hands the scene's task straight to the caller instead of awaiting it in a second coroutine; the
// other methods that return a Task do the same.
Task<> SceneLineupFace::ExchangeTeammateCharacter(int64_t uid) { return _scene.ExchangeTeammateCharacter(uid); }
void SceneLineupFace::ClearChangeEvent() { _scene.ClearChangeEvent(); }
Ref<hx::HexFormation> SceneLineupFace::HexFormation() const { return _scene.HexFormation(); }
Ref<hx::DragFormationLineupActor> SceneLineupFace::DragFormationLineupActor() const {
    return _scene.DragFormationLineupActor();
}
int SceneLineupFace::RefreshCamaraViewSize(int addCount, bool calculateRing) {
    return _scene.RefreshCamaraViewSize(addCount, calculateRing);
}
void SceneLineupFace::SetLinerBgVisible(bool isVisible) { _scene.SetLinerBgVisible(isVisible); }
std::optional<Vec3> SceneLineupFace::FormationTitleAnchor() const { return _scene.FormationTitleAnchor(); }
void SceneLineupFace::SetFormationTeamCountText(std::string countText) {
    // The text was taken by value, so it can be moved on rather than copied again.
    _scene.SetFormationTeamCountText(std::move(countText));
}
void SceneLineupFace::SetFormationTeamCountTextEffect(bool isLight, bool isActionOpen) {
    _scene.SetFormationTeamCountTextEffect(isLight, isActionOpen);
}
Task<> SceneLineupFace::OnFight() { return _scene.OnFight(); }
Task<> SceneLineupFace::OnFightTest() { return _scene.OnFightTest(); }

// The writing side of the flag that SceneLineupFace::IsFormationReady reads.
void SceneReadinessFace::SetFormationReady(bool isReady) { _scene.SetFormationReady(isReady); }

Ref<BattleCameraController> SceneCameraFace::CameraRig() const { return _scene.CameraRig(); }

const BattleResult& SceneHudFace::Result() const { return _scene.Result(); }
void SceneHudFace::PlayLevelUpAttribute(int toLevel) { _scene.PlayLevelUpAttribute(toLevel); }
// The same scene method also stands behind SceneTurnoverFace, as does CleanEcs, so a change to
// either affects both callers.
Task<> SceneHudFace::DisposeBattleInfoUI() { return _scene.DisposeBattleInfoUI(); }
void SceneHudFace::CleanEcs() { _scene.CleanEcs(); }

bool SceneDeveloperFace::HasFreeFormationGrid() const { return _scene.HasFreeFormationGrid(); }
void SceneDeveloperFace::LoadStageData(const FormationItemInfo& stageItem) { _scene.LoadStageData(stageItem); }

// Returns a reference to the scene's loader, not one of the face's own.
AssetLoader& SceneSpectacleFace::Loader() { return _scene.Loader(); }
Ref<BattleCameraController> SceneSpectacleFace::CameraRig() const { return _scene.CameraRig(); }
Ref<GameObject> SceneSpectacleFace::HeroBody() const { return _scene.HeroBody(); }
Ref<BattleInfoView> SceneSpectacleFace::InfoView() const { return _scene.InfoView(); }

const StageEventFactor& SceneTurnoverFace::StageFactor() const { return _scene.StageFactor(); }
Ref<BattleInfoView> SceneTurnoverFace::InfoView() const { return _scene.InfoView(); }
Task<> SceneTurnoverFace::DisposeBattleInfoUI() { return _scene.DisposeBattleInfoUI(); }
void SceneTurnoverFace::CleanEcs() { _scene.CleanEcs(); }

}  // namespace hx
