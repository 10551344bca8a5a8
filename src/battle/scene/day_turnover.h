#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "player/records/battle_result.h"

namespace hx {

class BattleInfoView;
class StageEventFactor;
struct BattleSkillData;
struct CardInfo;
struct SettlementData;

/// The day's scene as its turnover sees it: the fight's factors, the HUD, and the two ways of clearing the field.
class TurnoverStage {
public:
    virtual ~TurnoverStage() = default;

    virtual const StageEventFactor& StageFactor() const = 0;
    /// Empty until the HUD has loaded.
    virtual Ref<BattleInfoView> InfoView() const = 0;
    /// Closes the HUD and the formation screen.
    virtual Task<> DisposeBattleInfoUI() = 0;
    /// Clears the field of the lineup and of every entity.
    virtual void CleanEcs() = 0;
};

/// The end of a battle day. It keeps the fight's result from the start to the settlement, shows the treasure of a win,
/// stores the day through `Me` and the journey, and then loads the next day behind the cut scene, or settles the
/// journey after its last day or a defeat.
class DayTurnover final : public Behaviour {
public:
    /// Until then, no day ends.
    void Bind(Ref<TurnoverStage> stage) { _stage = std::move(stage); }

    /// The hero's record as the fight starts: its skills, but for plain attacks. The level-up screen adds to it.
    void PrepareBattleResult(const CardInfo& playerCardInfo, const std::vector<BattleSkillData>& skillDatas);

    /// The settlement's three calls: the result is known, a won fight may show its rewards, the sequence is over.
    void OnFightWantEnd(BattleResult result);
    void OnCheckReward(bool isWin);
    void OnFightSettlementFlowEnd();

    /// Loads the next day behind the cut scene, once this one is stored.
    void ShowCutScene();
    /// A journey that is abandoned at the last moment has no day to store.
    void CancelFightEnd() { CancelInvoke(); }

    /// Made for the hero as the fight starts, and replaced by the settlement's.
    BattleResult battleResult;

private:
    void SaveBattleResult(BattleResult result);
    Task<> OnFightEnd();
    Task<> EndJourney(SettlementData settlement);
    Routine ReloadScene();

    Ref<TurnoverStage> _stage;
    bool _isWinner = false;
};

}  // namespace hx
