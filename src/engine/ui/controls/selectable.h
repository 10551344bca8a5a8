#pragma once

#include <optional>

#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

/// The base of the controls. It sinks and darkens while pressed and turns grey while not interactable; both happen only
/// in the drawing, so they never disturb a layout or a tween. Without an image, its whole rectangle takes presses.
class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it is shown, interactable, and not locked by a canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressedBy.has_value(); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void AdjustPaint(PaintState& state) const override;
    bool CatchesPointer(Vec2 screenPoint) const override;

    float pressedScale = 0.94f;
    float pressedBrightness = 0.85f;
    bool greyWhenDisabled = true;
    /// Draws it grey while it still takes presses: for an action that will be refused, so that a press can say why.
    bool looksUnavailable = false;

protected:
    void OnDisable() override;

    /// Whether the event is of the primary button and the control may act on it.
    bool Accepts(const PointerEventData& event) const;

private:
    /// From 0 at rest to 1 when fully down.
    float PressDepth() const;

    bool _interactable = true;
    std::optional<int> _pressedBy;
    std::optional<double> _releasedAt;
};

}  // namespace hx
