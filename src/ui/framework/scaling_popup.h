#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

class TweenAnimation;

/// A popup whose window grows from nothing as it shows, and shrinks away as it hides.
class ScalingPopup : public UIPanel {
public:
    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }

protected:
    void Awake() override;
    Task<> DoShow() override;
    Task<> DoHide() override;

    Ref<TweenAnimation> showPanel;
    /// Optional: a button that pops in by a tween of its own.
    Ref<TweenAnimation> showButton;
};

}  // namespace hx
