#include "ui/framework/window_popup.h"

#include "engine/animation/tween_animation.h"

namespace hx {

void WindowPopup::Describe(Fields& fields) { fields("showPanel", showPanel); }

void WindowPopup::OnShowStart() { showPanel->GetTransform().SetLocalScale(VEC_ZERO); }

Task<> WindowPopup::DoShow() {
    showPanel->PlayForward();
    return UIPanel::DoShow();
}

Task<> WindowPopup::DoHide() {
    showPanel->PlayBackwards();
    return UIPanel::DoHide();
}

}  // namespace hx
