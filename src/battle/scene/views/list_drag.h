#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/controls/scroll_rect.h"

namespace hx {

/// Hands a drag that a cell has caught on to the list that holds it, if any, so that the list can still be scrolled.
inline void PassToList(const GameObject& cell, PointerEvent kind, const PointerEventData& event) {
    if (const auto list = cell.GetComponentInParent<ScrollRect>()) SendPointerEvent(list->GetObject(), kind, event);
}

}  // namespace hx
