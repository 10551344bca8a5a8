/*
 * Offers energy for a rewarded advertisement and keeps the recovery countdown up to date. The
 * watch button starts the advertisement, and its result returns through the SDK manager's signal
 * to OnAdRewardCallback. That method grants the energy if it was earned, tells the opener and
 * closes the popup, with `_isAnswered` letting a single result through. The file also registers a
 * function in PlayerPrompts that opens this popup.
 */
#include "screens/home/popups/popup_energy_supply_view.h"

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "app/gm_manager.h"
#include "app/host/sdk_manager.h"
#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "app/util/time_utils.h"
#include "config/constant_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/player_prompts.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PopupEnergySupplyView>();

constexpr int DEVELOPER_ENERGY = 10;

int RefillsLeft() {
    // The clamp keeps the count from going negative: with a limit of 5, 3 used refills leave 2,
    // and 6 used leave 0 rather than -1.
    return std::max(
        0, ConstantTemplateManager::Template().PowerAdRecoverMaxTimes - Me::Instance().Player->energyFreeRecoverTimes);
}

/// A day that the player has too little energy for offers more.
const bool OFFERS_ENERGY = [] {
    // Runs once during static initialisation, as the constant gets its value. It merely stores the
    // function; the popup opens when that function is called.
    PlayerPrompts::EnergyOffer() = [] {
        // The type is spelled out because OnSetData looks for exactly a
        // `std::function<void(bool)>`, while a bare lambda has a type of its own.
        const std::function<void(bool)> ignoreOutcome = [](bool) {};
        UIManager::Instance().CreateAndShowPanelAsync<PopupEnergySupplyView>(ignoreOutcome);
    };
    return true;
}();

}  // namespace

REGISTER_COMPONENT(PopupEnergySupplyView);

std::string PopupEnergySupplyView::RecoveryCountdown() {
    const Me& me = Me::Instance();
    // At or above the limit no energy comes by itself, and LateUpdate turns the empty result into
    // a blank text.
    if (me.Player->energy->Value() >= ConstantTemplateManager::Template().PowerLimit) return {};
    // The sign is dropped and the seconds become milliseconds for the formatter, so both 90 and
    // -90 are passed on as 90000.
    const std::chrono::milliseconds remaining = std::chrono::seconds(std::abs(me.GetNextEnergyRecoverTimeRemain()));
    return TimeUtils::TimeMSFormat(remaining.count());
}

void PopupEnergySupplyView::AddDeveloperEnergy() {
    if (GMManager::Instance().IsEnable())
        Me::Instance().AddResourceValue(PropertyResourceType::Energy, DEVELOPER_ENERGY);
}

void PopupEnergySupplyView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("btnClose", btnClose)("btnMask", btnMask)("btnWatchAndRecovery", btnWatchAndRecovery);
    fields("propertyResourceEnergyView", propertyResourceEnergyView)("iconItem", iconItem);
    fields("txtEnergyRecoverCount", txtEnergyRecoverCount)("txtEnergyRecoverCd", txtEnergyRecoverCd);
    fields("txtEnergyFreeCounter", txtEnergyFreeCounter)("btnDebugAddEnergy", btnDebugAddEnergy);
}

void PopupEnergySupplyView::OnSetData() {
    const auto callback = Data().As<std::function<void(bool)>>();
    // Data that is absent or of another type leaves the callback empty, which is why it is tested
    // before the call.
    _cmdBack = callback ? *callback : nullptr;
}

void PopupEnergySupplyView::OnInitStart() {
    // Must come before ShowOffer, which reads the number of used refills for the counter.
    Me::Instance().Player->ResetFreeEnergyRecoveryTimes();
    ShowOffer();
    btnClose->onClick.Connect(*this, &PopupEnergySupplyView::Close);
    btnMask->onClick.Connect(*this, &PopupEnergySupplyView::Close);
    btnWatchAndRecovery->onClick.Connect(*this, &PopupEnergySupplyView::OnWatchAndRecoveryClick);
    btnDebugAddEnergy->onClick.Connect(*this, AddDeveloperEnergy);
    propertyResourceEnergyView->Init();
    SdkManager::Instance().callbackAdsResult.Connect(*this, &PopupEnergySupplyView::OnAdRewardCallback);
}

void PopupEnergySupplyView::OnCleanUp() { propertyResourceEnergyView->CleanUp(); }

void PopupEnergySupplyView::LateUpdate() {
    const std::string countdown = RecoveryCountdown();
    // The translated pattern was stored by ShowOffer, so that it need not be looked up on every
    // frame.
    txtEnergyRecoverCd->SetText(countdown.empty() ? "" : Format(_recoverText, countdown));
}

void PopupEnergySupplyView::ShowOffer() {
    const ConstantTemplate& constants = ConstantTemplateManager::Template();
    _recoverText = LanguageTools::GetText("ui_text_after_time_recover_energy");
    txtEnergyRecoverCount->SetText(Format("x{0}", constants.PowerAdRecoverNum));
    txtEnergyFreeCounter->SetText(Format("{0} ({1}/{2})", LanguageTools::GetText("ui_button_free"), RefillsLeft(),
                                         constants.PowerAdRecoverMaxTimes));
}

void PopupEnergySupplyView::OnWatchAndRecoveryClick() {
    // Checked before an advertisement is started, so a player with no refills left gets a message
    // instead.
    if (RefillsLeft() == 0) return UIManager::Instance().ShowToastLocalize("ui_toast_energy_recover_max_times");
    if (GMManager::Instance().IsEnable()) {
        _isAnswered = true;
        OnSupplyEnergy();
        Close();
    }
    SdkWrapper::Instance().PlayAds("rewarded_power_recover_ad");
}

void PopupEnergySupplyView::OnAdRewardCallback(bool isRewarded) {
    LOG.InfoFormat("[AD].PopupEnergySupplyView::OnRAdRewardCallback: {0}", isRewarded);
    // The first result sets the flag and goes on; a later one finds it set and returns, so it
    // cannot grant energy or call the opener again.
    if (std::exchange(_isAnswered, true)) return;
    if (isRewarded) OnSupplyEnergy();
    if (_cmdBack) _cmdBack(isRewarded);
    Close();
}

void PopupEnergySupplyView::OnSupplyEnergy() {
    Me& me = Me::Instance();
    me.AddResourceValue(PropertyResourceType::EnergySupply, ConstantTemplateManager::Template().PowerAdRecoverNum);
    me.Player->UseFreeEnergyRecovery();
    // Saved after both the gain and the used refill are recorded, so the two are stored together.
    me.Save();
}

}  // namespace hx
