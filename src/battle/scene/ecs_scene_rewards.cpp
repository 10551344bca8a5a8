// The part of ECSScene that shows the treasure of a won day.

#include "battle/hud/battle_info_view.h"
#include "battle/hud/battle_main.h"
#include "battle/scene/ecs_scene.h"
#include "battle/scene/relic_packages.h"
#include "config/constant_template.h"
#include "player/stage_manager.h"
#include "screens/home/popups/popup_reward_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

/// Opens a popup for each package. The last one loads the next day as it closes.
void ShowRewards(const Ref<ECSScene>& scene, const std::vector<std::vector<int>>& packages, int coins) {
    for (const std::vector<int>& package : packages) {
        const auto reward = std::make_shared<PopupRewardView::ViewModel>();
        reward->DropItems = package;
        reward->Coin = coins / static_cast<int>(packages.size());
        if (&package == &packages.back()) {
            reward->CmdCallBack = [scene](int /*op*/) {
                if (scene) scene->ShowCutScene();
            };
        }
        UIManager::Instance().CreateAndShowPanelAsync<PopupRewardView>(reward);
    }
}

}  // namespace

void ECSScene::OnCheckReward(bool isWin) {
    if (!isWin || StageManager::Instance().IsEndStageEvent()) return;
    const std::vector<std::vector<int>> packages = SplitRelicPackages(battleResult.relicsPackage);
    if (packages.empty() || !battleInfoView) return;

    const auto coinDrop = battleResult.dropItems.find(ConstantTemplateManager::Template().ITEM_COIN);
    const int coins = coinDrop == battleResult.dropItems.end() ? 0 : coinDrop->second.count;
    battleInfoView->battleMain->OpenTreasureBox(
        [scene = Ref<ECSScene>(this), packages, coins] { ShowRewards(scene, packages, coins); });
}

}  // namespace hx
