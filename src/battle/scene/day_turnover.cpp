/*
 * Carries a finished fight into the player's journey. SaveBattleResult takes the result,
 * OnCheckReward may open the treasure box, and OnFightSettlementFlowEnd starts the delay after
 * which OnFightEnd stores the day. A won day that isn't the last leads to the cut scene and a
 * reload, at once or from the last reward popup; a loss or the last day leads to EndJourney. The
 * phase moves from WantEnd to End on the way, and ReloadScene waits for End.
 */
#include "battle/scene/day_turnover.h"

#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/host/sdk_wrapper.h"
#include "app/scenes/scene_loader.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/stage_event_factor.h"
#include "battle/flow/commands/input_system.h"
#include "battle/hud/battle_info_view.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/popups/settlement_view.h"
#include "battle/scene/relic_packages.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/constant_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/scene/waits.h"
#include "player/me.h"
#include "player/records/battle_statistics.h"
#include "player/stage_manager.h"
#include "screens/home/popups/popup_reward_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<DayTurnover>();

constexpr float FIGHT_END_DELAY = 1;

void ReportFirstWin(int difficulty) {
    const StageManager& journey = StageManager::Instance();
    const StageEventTemplateExt& dayEvent = journey.RequireCurrentDayEvent();
    const PlayerInfo& player = *Me::Instance().Player;
    // A day already won at this difficulty is not reported again.
    if (player.HasCompletedStage(dayEvent.ID, difficulty)) return;

    SdkWrapper& sdk = SdkWrapper::Instance();
    // Stage 2, day 7 and difficulty 1 give "finish_stage_2_7_difficulty_1". The journey's last day
    // sends a second event without the day.
    sdk.ReportEventOzra(
        Format("finish_stage_{0}_{1}_difficulty_{2}", player.currentStageId, dayEvent.Days, difficulty));
    sdk.ReportFirstFinishStage();
    if (journey.IsEndStageEvent()) {
        sdk.ReportEventOzra(Format("finish_stage_{0}_difficulty_{1}", player.currentStageId, difficulty));
    }
}

void StoreDrops(const BattleResult& result) {
    Me& me = Me::Instance();
    const int scissorId = ConstantTemplateManager::Template().ITEM_SCISSOR;
    int scissorsSpent = ECSHelper::GetSingletonComponent<DropSystem::Singleton>().consumedScissor;
    // Each drop is a copy, so lowering its count leaves the result as it was.
    for (auto [itemId, drop] : result.dropItems) {
        if (itemId == scissorId) {
            ObservableProperty<int>& total = *me.Player->scissorTotalDropped;
            total.SetValue(total.Value() + drop.count);
            // With 5 scissors dropped and 2 spent, the total rises by 5 but 3 go to the player.
            // The exchange sets scissorsSpent to 0, so the 2 are not taken off again below.
            drop.count -= std::exchange(scissorsSpent, 0);
        }
        me.AddDropItem(drop);
    }
    // Still above 0 only when the loot held no scissors; what the fight spent then comes out of
    // the player's stock.
    if (scissorsSpent > 0) me.AddResourceValue(PropertyResourceType::Scissor, -scissorsSpent);
    DropSystem::Reset();
}

/// Freed captives become cards on the way.
void StoreCards(const BattleResult& result) {
    Me& me = Me::Instance();
    for (const auto& resultActor : result.actorDatas) {
        const BattleActor& actor = resultActor->actor;
        // A new captive has no card yet, so adding one yields the id; the others carry their
        // card's id as uid.
        const int64_t cardId = actor.isNewRescue
                                   ? me.AddCardItem(&RoleTemplateManager::Instance().Require(actor.templateId), 1, true)
                                   : actor.uid;
        if (const CardPtr card = me.GetCard(cardId, CardInfo::TYPE_PARTNER, false)) {
            card->UpdateFromBattleActorInfo(actor, false);
        }
    }
    me.Save(true);
}

/// Opens a popup for each package. The last one loads the next day as it closes.
void ShowRewards(const Ref<DayTurnover>& turnover, const std::vector<std::vector<int>>& packages, int coins) {
    for (const std::vector<int>& package : packages) {
        const auto reward = std::make_shared<PopupRewardView::ViewModel>();
        reward->DropItems = package;
        // Integer division drops the remainder: 100 coins over 3 packages show as 33 each.
        reward->Coin = coins / static_cast<int>(packages.size());
        // Compares addresses, not contents, so of two equal packages only the last one loads the
        // next day.
        if (&package == &packages.back()) {
            reward->CmdCallBack = [turnover](int /*op*/) {
                if (turnover) turnover->ShowCutScene();
            };
        }
        UIManager::Instance().CreateAndShowPanelAsync<PopupRewardView>(reward);
    }
}

BattleStateType& Phase() { return BattlePhase::Current().stateType; }

/// Of the fight in progress; the player's record keeps the last one.
constexpr HeldBattleStatistics battleStatistics{};

}  // namespace

REGISTER_COMPONENT(DayTurnover);

void DayTurnover::PrepareBattleResult(const CardInfo& playerCardInfo, const std::vector<BattleSkillData>& skillDatas) {
    const auto hero = std::make_shared<BattleResultActor>();
    hero->actor.uid = playerCardInfo.id;
    hero->actor.weaponType = static_cast<WeaponType>(Me::Instance().Player->GetWeaponType());
    for (const BattleSkillData& skill : skillDatas) {
        const SkillTemplateExt& row = SkillTemplateManager::Instance().Require(skill.skillUniqueId);
        const bool isAttack = SkillTemplateAsset::Instance().GetItemTemplate(skill.skillUniqueId).IsAttack();
        // Leaves out only the attacks that are not of the Initiative type.
        if (row.SkillSpellType == SkillSpellType::Initiative || !isAttack) hero->actor.CollectSkill(row, skill.level);
    }
    // Both fields point to the one actor, so a change made through either shows in the other.
    battleResult = {.actorDatas = {hero}, .playerActor = hero};
}

void DayTurnover::OnFightWantEnd(BattleResult result) { SaveBattleResult(std::move(result)); }

void DayTurnover::SaveBattleResult(BattleResult result) {
    battleResult = std::move(result);
    Me::Instance().Player->lastBattleStatistics = battleStatistics;
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::BattleEnd);
}

void DayTurnover::OnCheckReward(bool isWin) {
    if (!isWin || StageManager::Instance().IsEndStageEvent()) return;
    const std::vector<std::vector<int>> packages = SplitRelicPackages(battleResult.relicsPackage);
    const Ref<BattleInfoView> hud = _stage->InfoView();
    if (packages.empty() || !hud) return;

    const auto coinDrop = battleResult.dropItems.find(ConstantTemplateManager::Template().ITEM_COIN);
    const int coins = coinDrop == battleResult.dropItems.end() ? 0 : coinDrop->second.count;
    // The box may call back after this function has returned, so the callback holds its own copies
    // of the packages and the coins.
    hud->battleMain->OpenTreasureBox(
        [turnover = Ref<DayTurnover>(this), packages, coins] { ShowRewards(turnover, packages, coins); });
}

void DayTurnover::OnFightSettlementFlowEnd() {
    // WantEnd holds for FIGHT_END_DELAY, until OnFightEnd sets End. A reload asked for in between
    // keeps waiting.
    Phase() = BattleStateType::WantEnd;
    _isWinner = battleResult.isWin;
    InputSystem::ReleaseMoveAttackIndicator(VEC_ZERO, false);
    Invoke(FIGHT_END_DELAY, [this] { OnFightEnd(); });
}

Task<> DayTurnover::OnFightEnd() {
    // On the way to the next day nothing here suspends between this line and the storing, so a
    // ReloadScene that waits for End goes on only once the drops and cards are stored.
    Phase() = BattleStateType::End;
    Me& me = Me::Instance();
    StageManager& journey = StageManager::Instance();
    const int difficulty = static_cast<int>(_stage->StageFactor().difficulty);
    const int journeyDifficulty = journey.CurrentDiff;  // completing the last day may raise it

    // Comes before SetDayEventComplete, which could make this win look like one already recorded.
    if (_isWinner) ReportFirstWin(difficulty);
    journey.SetDayEventComplete(_isWinner);
    me.ClearShopRefreshCount();
    battleStatistics->Trace();
    StoreDrops(battleResult);

    if (_isWinner && !journey.IsEndStageEvent()) {
        StoreCards(battleResult);
        // With relics in the result, the last reward popup calls ShowCutScene instead.
        if (battleResult.relicsPackage.empty()) ShowCutScene();
    } else {
        co_await EndJourney(me.GetSettleItem(_isWinner, journeyDifficulty));
    }
}

Task<> DayTurnover::EndJourney(SettlementData settlement) {
    Me& me = Me::Instance();
    SdkWrapper::Instance().ReportJourneyOver(_isWinner);
    if (!_isWinner) {
        const int difficulty = static_cast<int>(_stage->StageFactor().difficulty);
        me.Player->AddPlayTimesWithDifficulty(me.Player->currentStageId, difficulty);
    }
    me.SettleItem(settlement);
    settlement.statistics = std::shared_ptr<BattleStatistics>(battleStatistics);
    const Ref<SettlementView> view =
        co_await UIManager::Instance().CreateAndShowPanelAsync<SettlementView>(std::move(settlement));
    if (view) view->SetStage(BattleStageHud::Current());
    // The wait for the panel may outlast this object, so it is tested before _stage is used.
    if (!IsDestroyed()) _stage->CleanEcs();
}

void DayTurnover::ShowCutScene() { ReloadScene(); }

Routine DayTurnover::ReloadScene() {
    // A quick player can be through the rewards while the loot is still being gathered, before the day is stored.
    co_await WaitUntil([] { return Phase() == BattleStateType::End; });
    co_await UIManager::Instance().ShowCutScene();
    // Clearing starts only after the wait for the cut scene, and the HUD is disposed of before the
    // new scene loads.
    _stage->CleanEcs();
    LOG.Info("Clean ECS Finish, DisposeBattleInfoUI");
    _stage->DisposeBattleInfoUI();
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_FOREST_ECS);
}

}  // namespace hx
