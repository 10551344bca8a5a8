/*
 * Closes and opens two covers by tweening one anchor edge of each. DoShow folds both flat first,
 * so a show starts from open, and bars drags before its wait; DoHide allows them after its own.
 */
#include "ui/framework/dialogs/cut_scene_view.h"

#include "engine/animation/tween.h"
#include "engine/scene/waits.h"
#include "ui/framework/dialogs/formation_readiness.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float OPEN = 0;
// At half the height each, both moving edges arrive at 0.5 and the covers meet.
constexpr float SHUT = 0.5f;

void AllowFormationDrags(bool isAllowed) {
    // Without a lineup there is nothing to bar, and the call does nothing.
    if (const Ref<FormationReadiness> lineup = UIManager::Instance().GetFormationReadiness()) {
        lineup->SetFormationReady(isAllowed);
    }
}

}  // namespace

REGISTER_COMPONENT(CutSceneView);

void CutSceneView::Describe(Fields& fields) { fields("cover1", _cover1)("cover2", _cover2); }

Task<> CutSceneView::DoShow() {
    _cover1->SetAnchorMin({0, 1});
    _cover2->SetAnchorMax({1, 0});
    MoveCovers(SHUT, showDuration);
    AllowFormationDrags(false);
    co_await WaitRealtime(showDuration);
}

Task<> CutSceneView::DoHide() {
    MoveCovers(OPEN, hideDuration);
    co_await WaitRealtime(hideDuration);
    AllowFormationDrags(true);
}

void CutSceneView::MoveCovers(float reach, float seconds) const {
    tween::AnchorMin(_cover1, {0, 1 - reach}, seconds);
    tween::AnchorMax(_cover2, {1, reach}, seconds);
}

}  // namespace hx
