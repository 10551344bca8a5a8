#include "app/behaviours/development/ui_click_handler.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/pointer/event_system.h"

namespace hx {

REGISTER_COMPONENT(UIClickHandler);

void UIClickHandler::Update() {
    if (!Input::GetKeyDown(Key::MouseLeft)) return;
    for (const RaycastResult& hit : EventSystem::Instance().RaycastAll(Input::MousePosition())) {
        Log::Info("Clicked on: {0}", hit.gameObject->name);
    }
}

}  // namespace hx
