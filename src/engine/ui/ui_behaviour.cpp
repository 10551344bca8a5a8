/*
 * Finds a widget's rect transform, and names the object's path when there is none.
 */
#include "engine/ui/ui_behaviour.h"

namespace hx {

RectTransform& UIBehaviour::GetRectTransform() const {
    auto* rect = ComponentAs<RectTransform>(GetTransform());
    if (!rect) throw Error("{0} is a widget, but has no rect", GetTransform().Path());
    return *rect;
}

}  // namespace hx
