// The part of ECSScene that stores a fight's outcome, and goes on to the next day or to the journey's settlement.

#include "app/game_define.h"
#include "app/host/sdk_wrapper.h"
#include "app/scenes/scene_loader.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/ecs_helper.h"
#include "battle/flow/commands/input_system.h"
#include "battle/hud/battle_info_view.h"
#include "battle/hud/popups/settlement_view.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "battle/scene/ecs_scene.h"
#include "battle/scene/views/formation_view.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/ecs/world.h"
#include "engine/scene/waits.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

// The pause between the settlement's end and the storing of the day, during which `CancelInvoke`
// can still drop the call.
constexpr float FIGHT_END_DELAY = 1;

// Called before `OnFightEnd` marks the day complete, because it must still see whether an earlier
// win exists. Stage 2, day 5 at difficulty 1 reports `finish_stage_2_5_difficulty_1`, and the
// journey's last day adds `finish_stage_2_difficulty_1`.
void ReportFirstWin(int difficulty) {
    const StageManager& journey = StageManager::Instance();
    const StageEventTemplateExt& dayEvent = journey.RequireCurrentDayEvent();
    const PlayerInfo& player = *Me::Instance().Player;
    if (player.HasCompletedStage(dayEvent.ID, difficulty)) return;

    SdkWrapper& sdk = SdkWrapper::Instance();
    sdk.ReportEventOzra(
        Format("finish_stage_{0}_{1}_difficulty_{2}", player.currentStageId, dayEvent.Days, difficulty));
    sdk.ReportFirstFinishStage();
    if (journey.IsEndStageEvent()) {
        sdk.ReportEventOzra(Format("finish_stage_{0}_difficulty_{1}", player.currentStageId, difficulty));
    }
}

// Nets the scissors spent in the fight against those dropped, while the lifetime total counts
// every one dropped. With 10 dropped and 3 spent, the total grows by 10 and the drop is stored as
// 7.
void StoreDrops(const BattleResult& result) {
    Me& me = Me::Instance();
    const int scissorId = ConstantTemplateManager::Template().ITEM_SCISSOR;
    int scissorsSpent = ECSHelper::GetSingletonComponent<DropSystem::Singleton>().consumedScissor;
    // Binds a copy of each entry, so the subtraction below leaves the fight's result unchanged.
    for (auto [itemId, drop] : result.dropItems) {
        if (itemId == scissorId) {
            ObservableProperty<int>& total = *me.Player->scissorTotalDropped;
            total.SetValue(total.Value() + drop.count);
            // The exchange sets the spent amount to zero, so the charge after the loop applies
            // only when no scissors were dropped at all.
            drop.count -= std::exchange(scissorsSpent, 0);
        }
        me.AddDropItem(drop);
    }
    if (scissorsSpent > 0) me.AddResourceValue(PropertyResourceType::Scissor, -scissorsSpent);
    // Comes after the spent scissors have been read from the drop system's singleton.
    DropSystem::Reset();
}

/// Freed captives become cards on the way.
void StoreCards(const BattleResult& result) {
    Me& me = Me::Instance();
    for (const auto& resultActor : result.actorDatas) {
        const BattleActor& actor = resultActor->actor;
        // A rescued unit has no card yet, so the id of the card made from its template stands in
        // for its `uid`.
        const int64_t cardId = actor.isNewRescue
                                   ? me.AddCardItem(&RoleTemplateManager::Instance().Require(actor.templateId), 1, true)
                                   : actor.uid;
        // Units without a partner card are passed over.
        if (const CardPtr card = me.GetCard(cardId, CardInfo::TYPE_PARTNER, false)) {
            card->UpdateFromBattleActorInfo(actor, false);
        }
    }
    me.Save(true);
}

}  // namespace

void ECSScene::OnFightWantEnd(BattleResult result) { SaveBattleResult(std::move(result)); }

void ECSScene::SaveBattleResult(BattleResult result) {
    // Replaces the record made at the fight's start; the winner flag, the drops and the cards are
    // later all read from this one.
    battleResult = std::move(result);
    Me::Instance().Player->lastBattleStatistics = battleStatistics;
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::BattleEnd);
}

void ECSScene::OnFightSettlementFlowEnd() {
    // Ends the counting of battle time, yet keeps `ReloadScene` waiting, since that needs `End`.
    StateType = BattleStateType::WantEnd;
    _isWinner = battleResult.isWin;
    InputSystem::ReleaseMoveAttackIndicator(VEC_ZERO, false);
    Invoke(FIGHT_END_DELAY, [this] { OnFightEnd(); });
}

Task<> ECSScene::OnFightEnd() {
    // Releases the wait in `ReloadScene`. The path of an ordinary win never suspends below, so the
    // day is stored in one go.
    StateType = BattleStateType::End;
    Me& me = Me::Instance();
    StageManager& journey = StageManager::Instance();
    const int difficulty = static_cast<int>(stageFactor.difficulty);
    const int journeyDifficulty = journey.CurrentDiff;  // completing the last day may raise it

    if (_isWinner) ReportFirstWin(difficulty);
    journey.SetDayEventComplete(_isWinner);
    me.ClearShopRefreshCount();
    battleStatistics->Trace();
    StoreDrops(battleResult);

    if (_isWinner && !journey.IsEndStageEvent()) {
        StoreCards(battleResult);
        // With relics in the package the sequence stops here, and the next day loads only once
        // `ShowCutScene` is called from elsewhere.
        if (battleResult.relicsPackage.empty()) ShowCutScene();
    } else {
        // Taken by a defeat and by a win on the last day; neither stores the cards.
        co_await EndJourney(me.GetSettleItem(_isWinner, journeyDifficulty));
    }
}

Task<> ECSScene::EndJourney(SettlementData settlement) {
    Me& me = Me::Instance();
    SdkWrapper::Instance().ReportJourneyOver(_isWinner);
    if (!_isWinner) {
        me.Player->AddPlayTimesWithDifficulty(me.Player->currentStageId, static_cast<int>(stageFactor.difficulty));
    }
    // Must precede the next statement, which moves the settlement into the view.
    me.SettleItem(settlement);
    co_await UIManager::Instance().CreateAndShowPanelAsync<SettlementView>(std::move(settlement));
    // Waits for the settlement screen, so the field is not cleared before that is up.
    CleanEcs();
}

void ECSScene::ShowCutScene() { ReloadScene(); }

Routine ECSScene::ReloadScene() {
    // A quick player can be through the rewards while the loot is still being gathered, before the day is stored.
    co_await WaitUntil([] { return StateType == BattleStateType::End; });
    // Awaited so that the cut scene covers the field before it is emptied.
    co_await UIManager::Instance().ShowCutScene();
    CleanEcs();
    Log::Info("Clean ECS Finish, DisposeBattleInfoUI");
    // Not awaited: the next load starts without waiting for the screens to close.
    DisposeBattleInfoUI();
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_FOREST_ECS);
}

Task<> ECSScene::DisposeBattleInfoUI() {
    if (battleInfoView) co_await battleInfoView->Close();
    if (_formationView) co_await _formationView->Close();
}

void ECSScene::CleanEcs() {
    Log::Info("Clean ECS");
    CancelInvoke();  // a journey that is abandoned at the last moment has no day to store
    ClearChangeEvent();
    if (_formationAreaRoot) _formationAreaRoot->Destroy();
    StateType = BattleStateType::Clean;
    RecycleSystem::CleanECS();
    // `EnterBattling` does this again, so a fight starts fresh even if no cleaning came before it.
    ResetSystems();
}

}  // namespace hx
