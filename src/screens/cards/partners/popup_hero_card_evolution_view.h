#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

/// Offers the roles that a partner can evolve into.
class PopupHeroCardEvolutionView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Card/PopupHeroCardEvolution.prefab";

    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }
};

}  // namespace hx
