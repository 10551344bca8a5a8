#include "tutorial/tutorial_manager.h"

#include "engine/core/preferences.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::SwitchTutorialEnable() {
    _isTutorialEnable = !_isTutorialEnable;
    Engine::Current().GetPreferences().SetInt("TUTORIAL_ENABLE_KEY", _isTutorialEnable ? 1 : 0);
}

Task<> TutorialManager::Init() {
    isDestroyed = false;
    _isBlockDragMap = false;
    co_return;
}

void TutorialManager::Release() {
    tutorialFlow = nullptr;
    tutorialView = {};
}

}  // namespace hx
