#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

class TweenAnimation;

/// A popup whose window, `showPanel`, grows as it shows and shrinks as it hides. It opens at once, over any other.
class WindowPopup : public UIPanel {
public:
    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }

protected:
    void OnShowStart() override;
    Task<> DoShow() override;
    Task<> DoHide() override;

    Ref<TweenAnimation> showPanel;
    /// Optional: a button that pops in by a tween of its own.
    Ref<TweenAnimation> showButton;
};

}  // namespace hx
