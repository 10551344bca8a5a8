#pragma once

#include <functional>
#include <string>

#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class Image;
class PropertyResourceView;
class Text;

/// Offers energy for an advertisement, a few times a day. Its data, if any, is a `std::function<void(bool)>` that hears
/// the advertisement's outcome.
class PopupEnergySupplyView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/PopupEnergySupply.prefab";

    /// "mm:ss" until the next point of energy comes by itself; empty while none will.
    static std::string RecoveryCountdown();
    /// Does nothing outside developer mode.
    static void AddDeveloperEnergy();

    void Describe(Fields& fields) override;

protected:
    void OnSetData() override;
    void OnInitStart() override;
    void OnCleanUp() override;
    void LateUpdate() override;

private:
    void ShowOffer();
    void OnWatchAndRecoveryClick();
    void OnAdRewardCallback(bool isRewarded);
    static void OnSupplyEnergy();

    Ref<Button> btnClose;
    Ref<Button> btnMask;
    Ref<PropertyResourceView> propertyResourceEnergyView;
    Ref<Text> txtEnergyRecoverCount;
    Ref<Text> txtEnergyRecoverCd;
    Ref<Text> txtEnergyFreeCounter;
    Ref<Button> btnWatchAndRecovery;
    Ref<Image> iconItem;
    Ref<Button> btnDebugAddEnergy;
    std::function<void(bool)> _cmdBack;
    std::string _recoverText;
    bool _isAnswered = false;
};

}  // namespace hx
