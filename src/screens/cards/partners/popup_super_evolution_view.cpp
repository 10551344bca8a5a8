/*
 * Plays the change from the old role to the new one on timers. Setting the data shows the old role
 * and schedules Change, which after 0.8 seconds swaps in the new role and lets the player
 * continue. If a relic came with the evolution, its popup is requested earlier, after 0.25
 * seconds. Both roles are drawn by BindActorObject, through the avatar if there is one, otherwise
 * by loading a model into the wrapper.
 */
#include "screens/cards/partners/popup_super_evolution_view.h"

#include "app/base/assets/asset_manager.h"
#include "app/util/extension_transform.h"
#include "config/battle/role_template.h"
#include "engine/animation/tween.h"
#include "engine/assets/prefab.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "screens/cards/partners/evolution.h"
#include "screens/cards/partners/list_hero_item_view.h"
#include "screens/home/popups/popup_drop_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/ui_animator.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/ui_skeleton_avatar.h"

namespace hx {
namespace {

constexpr float RELICS_TIME = 0.25f;
constexpr float CHANGE_TIME = 0.8f;
constexpr float HALO_TURN_SECONDS = 5;
constexpr float FULL_TURN = 360;

}  // namespace

REGISTER_COMPONENT(PopupSuperEvolutionView);

void PopupSuperEvolutionView::Describe(Fields& fields) {
    fields("viewHeroDetails", viewHeroDetails)("btnContinue", btnContinue)("avatar", avatar);
    fields("objActorCam", objActorCam)("objActorWrapper", objActorWrapper)("objActorAvatar", objActorAvatar);
    fields("objHalo", objHalo)("evolutionSuccParent", evolutionSuccParent);
}

void PopupSuperEvolutionView::OnInitStart() {
    const auto turn = [this](float degrees) { objHalo->GetTransform().SetLocalEulerAngles({0, 0, degrees}); };
    // From 0 to 360 degrees in 5 seconds is 72 degrees a second. The linear ease and the full turn
    // make the loop seamless, since 360 looks the same as 0.
    tween::To(*this, 0, FULL_TURN, HALO_TURN_SECONDS, turn).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    btnContinue->onClick.Connect(*this, &PopupSuperEvolutionView::OnClickContinue);
    // Stays off until Change has shown the new role, so the player cannot continue halfway
    // through.
    btnContinue->SetEnabled(false);
    evolutionSuccParent->SetActive(false);
}

void PopupSuperEvolutionView::OnSetData() {
    const auto result = Data().As<Result>();
    if (!result) return;
    const CardPtr card = Me::Instance().GetCard(result->cardId, CardInfo::TYPE_PARTNER, true);
    // The card has evolved already, so its own role is the target; the old role can only come from
    // the result.
    targetEvolutionId = card->configId;
    BindActorObject(result->roleIdBefore);
    Invoke(CHANGE_TIME, [this] { Change(); });
    // The lambda holds the card pointer itself, so the relics are read from this card when the
    // timer fires.
    if (result->status == Me::EVOLUTION_DONE_WITH_RELIC) Invoke(RELICS_TIME, [this, card] { ShowRelics(*card); });
}

void PopupSuperEvolutionView::OnShowDone() {
    if (viewHeroDetails) viewHeroDetails->DrawPattern();
    uiAnimator->Play("SuperEvolution");
}

void PopupSuperEvolutionView::BindActorObject(int roleId) {
    if (viewHeroDetails) viewHeroDetails->SetData(ListHeroItemView::ViewModel(nullptr, roleId, 0));
    // With an avatar no model is loaded, and the camera and wrapper are left alone.
    if (avatar) return avatar->SetConfigId(roleId);
    BindActor2CameraOutputTexture(roleId);
}

Task<> PopupSuperEvolutionView::BindActor2CameraOutputTexture(int roleId) {
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(roleId);
    const AssetHandle handle = AssetManager::Instance().LoadAssetAsync(role.ModelPath());
    co_await handle.Loaded();
    // The panel may have been destroyed while the model was loading, and its members must not be
    // touched then.
    if (IsDestroyed()) co_return;
    const AssetPtr<Prefab> prefab = handle.Get<Prefab>();
    if (!prefab) {
        // This method can run for the old role and again for the new one, so the camera may
        // already be gone.
        if (objActorCam) objActorCam->Destroy();
        co_return widget::SetShown(objActorAvatar, true);
    }
    // Removes the model of the role shown before; otherwise the old and the new one would stand in
    // the wrapper together.
    Extension::DestroyChildren(objActorWrapper->GetTransform());
    Transform& model = Extension::ResetLocal(prefab->Instantiate(objActorWrapper->GetTransform())->GetTransform());
    // The scale goes on the model's first child, not on the root that was just reset, so a model
    // prefab needs at least one child.
    model.GetChild(0).SetLocalScale(Vec3(static_cast<float>(role.Scale)));
}

void PopupSuperEvolutionView::Change() {
    BindActorObject(targetEvolutionId);
    btnContinue->SetEnabled(true);
    evolutionSuccParent->SetActive(true);
    PlayEvolutionSound();
}

void PopupSuperEvolutionView::ShowRelics(const CardInfo& card) const {
    std::vector<DropItemData> gifts;
    for (const ItemPtr& relic : *card.cardItems) {
        // Relics not marked as drops are left out. A card with three relics of which one is marked
        // gives a single entry with a count of 1.
        if (relic->isDrop) gifts.push_back({.itemId = relic->configId, .count = 1});
    }
    UIManager::Instance().CreateAndShowPanelAsync<PopupDropView>(
        PopupDropView::DIALOG_LOCATION, PopupDropView::ViewModel{nullptr, gifts, false}, nullptr);
}

Task<> PopupSuperEvolutionView::OnClickContinue() {
    co_await Close();
    RefreshLineupBars();
}

}  // namespace hx
