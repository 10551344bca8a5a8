#pragma once

#include <string>

#include "config/language_type.h"
#include "ui/framework/dialogs/sound_switches_popup.h"

namespace hx {

/// Sound and language. A change of language rebuilds the home screen.
class PopupSettingsView final : public SoundSwitchesPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Mall/PopupSettings.prefab";

    void Describe(Fields& fields) override;
    bool isQueue() const override { return true; }

    /// Takes a code such as "en_US"; one that it does not know is Chinese.
    void OnToggleLanguageItem(const std::string& lang);
    Task<> OnSetLanguageClick();
    Task<> Return2Login();

protected:
    void Awake() override;

private:
    Task<> OnSetLanguage();

    LanguageType _language = LanguageType::None;
};

}  // namespace hx
