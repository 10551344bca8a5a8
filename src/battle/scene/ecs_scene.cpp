#include "battle/scene/ecs_scene.h"

#include "app/host/sdk_wrapper.h"
#include "player/me.h"
#include "player/records/player_info.h"

namespace hx {

void ECSScene::Reset() {
    StateType = BattleStateType::None;
    IsPlayingBossComing = false;
    IsTestMode = false;
}

void ECSScene::OnFightWantEnd(BattleResult result) {
    battleResult = std::move(result);
    Me::Instance().Player->lastBattleStatistics = battleStatistics;
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::BattleEnd);
}

}  // namespace hx
