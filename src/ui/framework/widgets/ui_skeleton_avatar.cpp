/*
 * Loads the model of a role and shows its skeleton, idling, on `skeletonGraphic`. SetConfigId
 * starts LoadAvatar, which waits for the prefab and passes it to Display. `_loads` numbers the
 * requests, so that a load overtaken during the wait ends without touching the view.
 */
#include "ui/framework/widgets/ui_skeleton_avatar.h"

#include "app/base/assets/asset_manager.h"
#include "config/battle/role_template.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/assets/prefab.h"

namespace hx {
namespace {

constexpr std::string_view IDLE = "idle";
constexpr std::string_view VICTORY = "win2";
constexpr int BODY_TRACK = 0;
constexpr int GESTURE_TRACK = 1;
constexpr float CommonCrossTime = 0.03f;

}  // namespace

REGISTER_COMPONENT(UISkeletonAvatar);

void UISkeletonAvatar::Describe(Fields& fields) {
    fields("skeletonGraphic", skeletonGraphic)("objHpBar", objHpBar);
    fields("scaleFixed", scaleFixed)("hpBarHeightFixed", hpBarHeightFixed);
}

void UISkeletonAvatar::SetConfigId(int configId) {
    _configId = configId;
    // Counted for an id of 0 too: that drops a pending load, while a figure already shown stays.
    ++_loads;
    if (configId > 0) LoadAvatar();
}

Task<> UISkeletonAvatar::LoadAvatar() {
    const RoleTemplateExt* role = RoleTemplateManager::Instance().GetItemTemplate(_configId);
    if (!role) co_return;
    const int load = _loads;
    const AssetHandle handle = AssetManager::Instance().LoadAssetAsync(role->ModelPath());
    co_await handle.Loaded();
    // The wait may outlive this object or the request. Comparing the count rather than the id also
    // tells apart two requests for the same role.
    if (IsDestroyed() || load != _loads) co_return;
    if (const AssetPtr<Prefab> model = handle.Get<Prefab>()) Display(*role, model->Root());
}

void UISkeletonAvatar::Display(const RoleTemplateExt& role, const GameObject& model) {
    if (objHpBar) {
        const auto headHeight = static_cast<float>(role.HpOffset * SKELETON_PIXELS_PER_UNIT * scaleFixed);
        objHpBar->GetTransform().SetLocalPosition(VEC_UP * (hpBarHeightFixed * headHeight));
    }
    const float scale = scaleFixed * static_cast<float>(role.Scale);
    skeletonGraphic->GetTransform().SetLocalScale({scale, scale, 1});

    skeletonGraphic->SetData(model.GetComponentInChildren<SkeletonAnimation>()->Data());
    skeletonGraphic->Initialize(true);
    if (!role.SkinName.empty()) skeletonGraphic->GetSkeleton().SetSkin(role.SkinName);
    skeletonGraphic->GetSkeleton().SetToSetupPose();

    SkeletonTracks& tracks = skeletonGraphic->Tracks();
    tracks.Play(BODY_TRACK, IDLE, true);
    // Display runs again for each new figure on the same graphic, and without this the handlers
    // would pile up.
    tracks.completed.Disconnect(*this);
    tracks.completed.Connect(*this, [&tracks](int track, const SkeletonClip& clip) {
        // A finished gesture, or an idle played just once, leads back to the looping idle. The
        // loop check keeps a looping idle from being restarted whenever a round completes. The
        // cheer is not handled here, as OnPlayAnimation queues its own idle.
        if (track == GESTURE_TRACK || (clip.name == IDLE && !tracks.Current(track)->loop)) {
            tracks.Play(BODY_TRACK, IDLE, true);
        }
    });
}

void UISkeletonAvatar::OnPlayAnimation() {
    // There is no skeleton to play on until the first load has been displayed.
    if (!skeletonGraphic || !skeletonGraphic->Data()) return;
    SkeletonTracks& tracks = skeletonGraphic->Tracks();
    const float seconds = tracks.Play(BODY_TRACK, VICTORY, false);
    // If Play returns 1.2 seconds, the idle is queued with a delay of 1.23.
    tracks.Queue(BODY_TRACK, IDLE, true, seconds + CommonCrossTime);
}

}  // namespace hx
