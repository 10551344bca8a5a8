#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/base/held_field.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_outcome.h"
#include "battle/data/records/battle_phase.h"
#include "engine/ecs/system.h"

namespace hx {

/// Decides when and how a fight ends, plays the timed sequence that closes it, and hands the result to the scene.
class SettlementSystem final : public System {
public:
    using BattleProgress = hx::BattleProgress;

    /// Seconds into the closing sequence.
    static constexpr float TIME_RESET_SLOW_TIME = 1.0f;
    static constexpr float TIME_WAIT_DEATH_ANIM = 1.5f;
    static constexpr float TIME_WAIT_COLLECT_FRUIT = 2.0f;
    static constexpr float TIME_WAIT_COLLECT_FRUIT_ADD_TEXT = 2.2f;
    static constexpr float TIME_SEND_RESULT = 2.3f;

    /// It keeps the last outcome until the next fight's first check.
    static BattleProgress CurrentProgress(const World& world) { return world.Held<BattleOutcome>().currentProgress; }
    static BattleProgress CurrentProgress();

    /// Imposes an outcome on the running fight.
    static void SetBattleProgress(World& world, BattleProgress progress);
    static void SetBattleProgress(BattleProgress progress);

    /// A developer's shortcut: leaves the losing side at 1 HP and ends the waves. The tutorial is simply won.
    static void ForceWinLose(World& world, bool isWin);
    static void ForceWinLose(bool isWin);

    /// Forgets that the loot was collected.
    void Reset() { collectExpFinish = collectFruitFinish = collectEquipFinish = false; }

    void OnUpdate() override;

private:
    void OnCreate() override;

    void CheckEnd();
    BattleProgress JudgeFight();
    bool IsHeroDown();
    bool IsEnemyStanding();
    void PlayNightFade();

    void StepSequence();
    bool IsLootUnderWay() const;
    void BeginSequence(bool isWin);
    void HandOverWin() const;
    void FinishCollecting();
    void Finish();

    BattleOutcome& Outcome() const { return GetWorld().Held<BattleOutcome>(); }
    BattlePhase& Phase() const { return GetWorld().Held<BattlePhase>(); }
    /// The day's stage, which links itself into the world before any fight.
    BattleStage& Stage() const { return *GetWorld().Held<BattleStageLink>().stage; }

    /// In unscaled time.
    float processTime = 0;
    /// No step gathers experience, which the HUD's bar takes in by itself; the other two are set together.
    bool collectExpFinish = false;
    bool collectFruitFinish = false;
    bool collectEquipFinish = false;
    bool isPlayedNightFadeIn = false;

    // The end of a fight is judged every frame, and would take a walk over every unit. The heroes are listed again only
    // when combat records come or go, and the last enemy found standing is looked at again before any walk.
    std::vector<Entity> _heroes;
    std::optional<uint64_t> _heroesListed;
    Entity _standingEnemy;
};

}  // namespace hx
