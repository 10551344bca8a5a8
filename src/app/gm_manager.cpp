/*
 * Flips the view flag when the back-quote key goes down and publishes the new state on the event
 * bus.
 */
#include "app/gm_manager.h"

#include "app/base/logging/log_manager.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<GMManager>();

}  // namespace

REGISTER_COMPONENT(GMManager);

void GMManager::Describe(Fields& fields) { fields("EnableSwitch", EnableSwitch); }

void GMManager::Update() {
    if (!EnableSwitch || !Input::GetKeyDown(Key::BackQuote)) return;
    // Logs the value from before the flip, while the event carries the new one.
    LOG.InfoFormat("GMManager.IsViewOpen = {0}", _isViewOpen);
    _isViewOpen = !_isViewOpen;
    eventCenter.Publish(GMEventSwitchViewOpen{_isViewOpen});
}

}  // namespace hx
