/*
 * Collapses the window and its optional button to nothing, then plays their tweens forward beside
 * the base panel's showing; hiding plays the window's tween backwards.
 */
#include "ui/framework/window_popup.h"

#include "engine/animation/tween_animation.h"

namespace hx {

void WindowPopup::Describe(Fields& fields) { fields("showPanel", showPanel)("showButton", showButton); }

void WindowPopup::OnShowStart() {
    // Otherwise the window could flash at full size before its tween begins.
    showPanel->GetTransform().SetLocalScale(VEC_ZERO);
    if (showButton) showButton->GetTransform().SetLocalScale(VEC_ZERO);
}

Task<> WindowPopup::DoShow() {
    showPanel->PlayForward();
    if (showButton) showButton->PlayForward();
    return UIPanel::DoShow();
}

Task<> WindowPopup::DoHide() {
    showPanel->PlayBackwards();
    return UIPanel::DoHide();
}

}  // namespace hx
