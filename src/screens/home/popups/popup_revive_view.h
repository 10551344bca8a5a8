#pragma once

#include <functional>

#include "ui/framework/window_popup.h"

namespace hx {

class Button;
class Text;

/// Asks for fruit or an advertisement to bring the fallen partners back. Its data, if any, is a
/// `std::function<void(bool)>` that hears, once, whether the price was paid; reviving them is the opener's business.
class PopupReviveView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/PopupRevive.prefab";

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void OnSetData() override;
    void OnInitStart() override;

private:
    void CalculateCost();
    void OnReviveClick();
    void OnReviveRewardCallback(bool isRewarded);
    Task<> OnCostClick();
    Task<> OnCloseClick();
    void Report(bool isRevived) const;

    Ref<Button> btnClose;
    Ref<Button> btnUseFruit;
    Ref<Button> btnWatchAd;
    Ref<Text> txtCost;
    std::function<void(bool)> _callback;
    int _cost = 0;
    bool _isAnswered = false;
};

}  // namespace hx
