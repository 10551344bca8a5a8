#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

/// Offers energy for an advertisement. Its data is a `std::function<void(bool)>` that hears the outcome.
class PopupEnergySupplyView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/PopupEnergySupply.prefab";

    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }
};

}  // namespace hx
