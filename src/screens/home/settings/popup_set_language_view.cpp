/*
 * Holds the choice in `_language` and applies it only on confirmation, so closing the popup
 * discards it. The player's own language is the starting value, and confirming that changes
 * nothing.
 */
#include "screens/home/settings/popup_set_language_view.h"

#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "screens/home/settings/language_change.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(PopupSetLanguageView);

void PopupSetLanguageView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("btnConfirm", btnConfirm)("btnClose", btnClose);
    fields.Action("OnToggleLanguageItem", this, &PopupSetLanguageView::OnToggleLanguageItem);
}

void PopupSetLanguageView::Awake() {
    _language = Me::Instance().Language;
    MarkLanguageToggle(GetObject(), _language);
}

void PopupSetLanguageView::OnSetData() {
    _data = Data().As<ViewModel>();
    if (!_data) throw Error("data is null.");
}

void PopupSetLanguageView::OnInitStart() {
    if (!_data) OnSetData();
    btnConfirm->onClick.Connect(*this, &PopupSetLanguageView::OnConfirmClick);
    btnClose->onClick.Connect(*this, &PopupSetLanguageView::Close);
}

void PopupSetLanguageView::OnToggleLanguageItem(const std::string& lang) {
    _language = lang == "zh_TW" ? LanguageType::ChineseTraditional : LanguageType::Chinese;
}

Task<> PopupSetLanguageView::OnConfirmClick() {
    co_await Close();
    // Runs after the popup has closed and before the language is compared, so the opener hears of
    // a confirmation even when nothing changes.
    if (_data->Callback) _data->Callback();
    if (!co_await AdoptLanguage(_language)) co_return;
    // Clears the panels still open, which were built in the old language, before the login panel
    // comes up.
    co_await UIManager::Instance().CloseAll();
    co_await ReturnToLogin();
}

}  // namespace hx
