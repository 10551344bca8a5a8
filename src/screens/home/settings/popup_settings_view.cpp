#include "screens/home/settings/popup_settings_view.h"

#include "config/language_code.h"
#include "player/me.h"
#include "screens/home/mall_view.h"
#include "screens/home/settings/language_change.h"
#include "screens/home/settings/popup_set_language_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(PopupSettingsView);

void PopupSettingsView::Describe(Fields& fields) {
    SoundSwitchesPopup::Describe(fields);
    fields.Action("OnToggleLanguageItem", this, &PopupSettingsView::OnToggleLanguageItem);
    fields.Action("OnSetLanguageClick", this, &PopupSettingsView::OnSetLanguageClick);
    fields.Action("Return2Login", this, &PopupSettingsView::Return2Login);
}

void PopupSettingsView::Awake() {
    _language = Me::Instance().Language;
    MarkLanguageToggle(GetObject(), _language);
}

void PopupSettingsView::OnToggleLanguageItem(const std::string& lang) {
    if (IsClosing()) return;
    _language = LanguageOfCode(lang).value_or(LanguageType::Chinese);
    OnSetLanguage();
}

Task<> PopupSettingsView::OnSetLanguage() {
    co_await Close();
    if (!co_await AdoptLanguage(_language)) co_return;

    co_await UIManager::Instance().ShowLoading();
    // The home screen that opened this popup may be gone: a second popup, queued by a double tap, waits out the first
    // one's rebuild. The screen up now is the one to replace, or it would stay beneath, show again once a fight has
    // begun, and offer to continue the journey over it.
    if (const Ref<MallView> home = UIManager::Instance().TryGet<MallView>())
        co_await UIManager::Instance().CloseAsync(home);
    co_await UIManager::Instance().CreateAndShowPanelAsync<MallView>();
    co_await FinishLoading();
}

Task<> PopupSettingsView::OnSetLanguageClick() {
    const auto onConfirmed = [self = Ref<PopupSettingsView>(this)] {
        if (self) self->Close();
    };
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupSetLanguageView>(
        PopupSetLanguageView::ViewModel{onConfirmed});
}

Task<> PopupSettingsView::Return2Login() { return ReturnToLogin(); }

}  // namespace hx
