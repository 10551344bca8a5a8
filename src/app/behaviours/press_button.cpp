/*
 * Passes pointer events on through `OnPress`, and drops them until `SetInteractable` has switched
 * the button on.
 */
#include "app/behaviours/press_button.h"

#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(PressButton);

void PressButton::OnPointerDown(const PointerEventData& /*event*/) {
    if (_interactable) OnPress.Raise(PRESSED);
}

void PressButton::OnPointerUp(const PointerEventData& /*event*/) {
    if (_interactable) OnPress.Raise(RELEASED);
}

}  // namespace hx
