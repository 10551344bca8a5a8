/*
 * Saves a changed language and times the loading screen around the rebuild that follows.
 * `AdoptLanguage` tells its caller whether to rebuild at all, and `FinishLoading` expects the
 * loading screen to be up already, as in `ReturnToLogin`.
 */
#include "screens/home/settings/language_change.h"

#include "app/base/game_define.h"
#include "app/scenes/scene_loader.h"
#include "engine/core/enum_name.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/toggle.h"
#include "player/me.h"
#include "screens/home/game_login.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float SETTLE_SECONDS = 0.1f;
constexpr float LOADING_SECONDS = 0.5f;
constexpr float BAR_FILL_SECONDS = 0.3f;

}  // namespace

void MarkLanguageToggle(const GameObject& popup, LanguageType language) {
    for (const Ref<Toggle>& toggle : popup.GetComponentsInChildren<Toggle>(true)) {
        // Set without notifying, or marking the current language would itself count as a choice.
        toggle->SetIsOnWithoutNotify(toggle->Name() == EnumName(language));
    }
}

Task<bool> AdoptLanguage(LanguageType language) {
    co_await Wait(SETTLE_SECONDS);
    if (language == Me::Instance().Language) co_return false;
    Me::Instance().SaveLanguage(language);
    co_return true;
}

Task<> FinishLoading() {
    co_await Wait(LOADING_SECONDS);
    SceneLoader::Instance().PublishProgress(1, SceneState::Loaded);
    // Gives the bar time to reach its end before the caller goes on.
    co_await Wait(BAR_FILL_SECONDS);
}

Task<> ReturnToLogin() {
    co_await UIManager::Instance().ShowLoading();
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_LOGIN);
    co_await UIManager::Instance().CreateAndShowPanelAsync<GameLogin>();
    co_await FinishLoading();
}

}  // namespace hx
