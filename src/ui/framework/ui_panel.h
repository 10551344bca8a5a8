#pragma once

#include "ui/framework/ui_element.h"

namespace hx {

/// A screen or a popup: a view with the settings by which the UI manager layers, stacks, queues and pools it.
class UIPanel : public UIElement {
public:
    /// Also the index of the layer that the panel is put on.
    enum class PanelType { Full, Popup, Toast, Tutorial, Progress };

    virtual PanelType type() const { return PanelType::Full; }
    /// Whether it hides the screen before it, and brings that back when it closes.
    virtual bool isStack() const { return type() == PanelType::Full; }
    /// Whether it waits for the popups that were opened before it.
    virtual bool isQueue() const { return type() == PanelType::Popup; }
    /// Whether it is kept for reuse when it closes.
    virtual bool isPool() const { return false; }
    /// Settings for a host that dims what lies beneath a panel or pools panels by class. The UI manager does neither.
    virtual int PoolSize() const { return 0; }
    virtual bool CloseOnOverlayClick() const { return true; }
    virtual void OnOverlayClick() {}

    int Layer() const override {
        return type() > PanelType::Full && type() <= PanelType::Progress ? static_cast<int>(type()) : 0;
    }
};

}  // namespace hx
