/*
 * Fills an alert from its view model and turns the button pressed into one result code.
 * OnInitStart connects the buttons and shrinks the panel to nothing, and DoShow and DoHide run the
 * panel's tween beside the base class's own transition. The click handlers end in Answer, which
 * locks the input, hands the code to the callback and closes.
 */
#include "ui/framework/dialogs/alert_dialog_view.h"

#include "engine/animation/tween_animation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace hx {

REGISTER_COMPONENT(AlertDialogView);

void AlertDialogView::Describe(Fields& fields) {
    fields("txtTitle", txtTitle)("txtMsg", txtMsg)("txtConfirm", txtConfirm)("txtCancel", txtCancel);
    fields("confirmButton", confirmButton)("closeButton", closeButton)("cancelButton", cancelButton);
    fields("outsideButton", outsideButton)("showPanel", showPanel);
}

void AlertDialogView::OnSetData() {
    const auto model = GetViewModel();
    if (!model) return;
    const DialogNotification& request = model->DialogNotification;
    if (txtTitle) txtTitle->SetText(request.Title);
    if (txtMsg) txtMsg->SetText(request.Message);
    if (txtConfirm) txtConfirm->SetText(request.Confirm);
    if (txtCancel) txtCancel->SetText(request.Cancel);
    // The close button reports the same code and stays usable either way.
    outsideButton->SetInteractable(request.CanCloseByOutSide);
}

void AlertDialogView::OnInitStart() {
    confirmButton->onClick.Connect(*this, &AlertDialogView::OnClickConfirm);
    closeButton->onClick.Connect(*this, &AlertDialogView::OnCloseClick);
    cancelButton->onClick.Connect(*this, &AlertDialogView::OnCancelClick);
    outsideButton->onClick.Connect(*this, &AlertDialogView::OnCloseClick);
    showPanel->GetTransform().SetLocalScale(VEC_ZERO);
}

Task<> AlertDialogView::DoShow() {
    showPanel->PlayForward();
    return UIPanel::DoShow();
}

Task<> AlertDialogView::DoHide() {
    showPanel->PlayBackwards();
    return UIPanel::DoHide();
}

void AlertDialogView::Answer(int code) {
    if (LocksInput()) return;
    // The lock also marks the alert as answered. It is taken before the callback runs, so a
    // further answer, even from within the callback, returns above.
    LockInput();
    // A callback that fails must not leave an alert that can no longer be answered.
    if (const auto model = GetViewModel(); model && model->CmdCallBack) {
        Guarded("an alert's callback", [&] { model->CmdCallBack(code); });
    }
    Close();
}

}  // namespace hx
