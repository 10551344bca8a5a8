/*
 * Checks in each update for a press of the left mouse button, then casts at the pointer position
 * and logs the name of every object hit, in the order the event system returns them.
 */
#include "app/behaviours/development/ui_click_handler.h"

#include "app/base/logging/log_manager.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/pointer/event_system.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<UIClickHandler>();

}  // namespace

REGISTER_COMPONENT(UIClickHandler);

void UIClickHandler::Update() {
    if (!Input::GetKeyDown(Key::MouseLeft)) return;
    for (const RaycastResult& hit : EventSystem::Instance().RaycastAll(Input::MousePosition())) {
        LOG.InfoFormat("Clicked on: {0}", hit.gameObject->name);
    }
}

}  // namespace hx
