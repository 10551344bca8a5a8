/*
 * Declares the alert panel together with the view model that carries its texts in and its answer
 * out through a callback. The three click handlers differ only in the code they pass to Answer.
 */
#pragma once

#include <functional>

#include "ui/framework/dialogs/dialog_notification.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Button;
class Text;
class TweenAnimation;

/// A question with a confirm and a cancel button, over whatever is open. Only its first answer counts.
class AlertDialogView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Common/AlertDialog.prefab";

    struct ViewModel {
        // The type needs its namespace here, because the member bears the same name and hides it
        // inside this struct.
        hx::DialogNotification DialogNotification;
        /// Takes one of the notification's result codes.
        std::function<void(int)> CmdCallBack;
    };

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }

    // Can be null, so callers check it before use.
    std::shared_ptr<ViewModel> GetViewModel() const { return Data().As<ViewModel>(); }

    void OnClickConfirm() { Answer(DialogNotification::BUTTON_POSITIVE); }
    void OnCancelClick() { Answer(DialogNotification::BUTTON_NEGATIVE); }
    void OnCloseClick() { Answer(DialogNotification::BUTTON_NEUTRAL); }

protected:
    void OnSetData() override;
    void OnInitStart() override;
    Task<> DoShow() override;
    Task<> DoHide() override;

private:
    void Answer(int code);

    // OnSetData skips a text that is not set, so a prefab may leave out any of these four.
    Ref<Text> txtTitle;
    Ref<Text> txtMsg;
    Ref<Text> txtConfirm;
    Ref<Text> txtCancel;
    // The buttons and the panel are used without a null check, so the prefab has to set all five.
    Ref<Button> confirmButton;
    Ref<Button> closeButton;
    Ref<Button> cancelButton;
    Ref<Button> outsideButton;
    Ref<TweenAnimation> showPanel;
};

}  // namespace hx
