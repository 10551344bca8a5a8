/*
 * Holds a subtree's fade and pointer switches; SetAlpha clamps its factor to 0 to 1.
 */
#include "engine/ui/canvas_group.h"

namespace hx {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha)("blocksRaycasts", _blocksRaycasts)("interactable", _interactable);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

}  // namespace hx
