/*
 * The loading screen is awaited first, so that the battle's views close behind it. The stage is
 * tested only after that wait.
 */
#include "battle/hud/popups/go_home.h"

#include "app/base/game_define.h"
#include "app/scenes/scene_loader.h"
#include "battle/hud/battle_stage_hud.h"
#include "ui/framework/ui_manager.h"

namespace hx {

Task<> CoverBattleScene(Ref<BattleStageHud> stage) {
    co_await UIManager::Instance().ShowLoading();
    if (stage) stage->DisposeBattleInfoUI();
}

void LoadHomeScene() { SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_MAIN); }

}  // namespace hx
