#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/language_type.h"
#include "ui/framework/window_popup.h"

namespace hx {

class Button;

/// Chooses between the two Chinese scripts. A change takes the player back to the login panel.
class PopupSetLanguageView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Mall/PopupSetLanguage.prefab";

    struct ViewModel {
        /// Called once the player has confirmed; may be empty.
        std::function<void()> Callback;
    };

    void Describe(Fields& fields) override;

    /// "zh_TW" is the traditional script, and any other code the simplified one.
    void OnToggleLanguageItem(const std::string& lang);

protected:
    void Awake() override;
    /// Throws when the data is no ViewModel.
    void OnSetData() override;
    void OnInitStart() override;

private:
    Task<> OnConfirmClick();

    Ref<Button> btnConfirm;
    Ref<Button> btnClose;
    LanguageType _language = LanguageType::None;
    std::shared_ptr<ViewModel> _data;
};

}  // namespace hx
