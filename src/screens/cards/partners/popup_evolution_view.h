#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

/// Plays a partner's evolution.
class PopupEvolutionView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Popup/Card/PopupEvolution.prefab";

    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }
};

}  // namespace hx
