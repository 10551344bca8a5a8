/*
 * Registers each entry of `targets` with the tutorial manager on waking and removes the same keys
 * on destruction.
 */
#include "tutorial/tutorial_widget_register.h"

#include "engine/ui/rect_transform.h"
#include "tutorial/tutorial_manager.h"

namespace hx {

REGISTER_COMPONENT(TutorialWidgetRegister);

void TutorialWidgetRegister::Describe(Fields& fields) { fields("targets", targets); }

void TutorialWidgetRegister::Awake() {
    for (const auto& [key, target] : targets) TutorialManager::Instance().RegisterWidget(key, target);
}

void TutorialWidgetRegister::OnDestroy() {
    // The manager may be destroyed first, and then there is nothing left to remove the keys from.
    if (TutorialManager::isDestroyed) return;
    for (const auto& [key, target] : targets) TutorialManager::Instance().RemoveWidget(key);
}

}  // namespace hx
