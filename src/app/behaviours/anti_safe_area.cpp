/*
 * Cancels a safe area's offset within its parent and takes over the parent's size.
 */
#include "app/behaviours/anti_safe_area.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace hx {

REGISTER_COMPONENT(AntiSafeArea);

void AntiSafeArea::Init(const Ref<RectTransform>& safeArea) {
    const Transform* screen = safeArea->Parent();
    if (!screen) throw Error("The safe area {0} has no parent", safeArea->Name());

    const Ref<RectTransform> panel = RectOf(GetObject());
    // If the safe area sits 40 units up, the panel goes 40 units down inside it.
    panel->SetLocalPosition(-safeArea->LocalPosition());
    panel->SetSize(RectOf(screen->GetObject())->Size());
}

}  // namespace hx
