/*
 * Raises onClick for a click that Accepts lets through, and ignores the others.
 */
#include "engine/ui/controls/button.h"

namespace hx {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    fields("onClick", onClick);
    Selectable::Describe(fields);
}

void Button::OnPointerClick(const PointerEventData& event) {
    if (Accepts(event)) onClick.Raise();
}

}  // namespace hx
