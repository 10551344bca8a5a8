/*
 * Judges whether the fight is over and then plays its closing sequence. During Battling, CheckEnd
 * writes the outcome to BattleOutcome; once it is not NotEnd, StepSequence runs, in the same
 * update at the earliest. Its first step moves the phase on to WaitDeathAnim, which ends the
 * judging and fixes the outcome. From there `processTime` drives the steps, and a win passes
 * through WaitCollectFruit on its way to the result. Loot still under way holds the sequence where
 * it is.
 */
#include "battle/flow/settlement/settlement_system.h"

#include <algorithm>

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_loader.h"
#include "app/events/battle_events.h"
#include "battle/combat/loot/drop_component.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/health_marks.h"
#include "battle/data/stage_event_factor.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/settlement/settlement_units.h"
#include "battle/flow/time_system.h"
#include "battle/flow/tutorial_fight.h"
#include "battle/flow/waves/in_game_event_trigger_system.h"
#include "config/journey/stage_event_template.h"
#include "engine/ecs/world.h"
#include "player/stage_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

using BattleProgress = SettlementSystem::BattleProgress;

constexpr std::string_view WIN_SOUND = "Assets/Package/Audio/sound/battle/battle_win.mp3";
constexpr std::string_view LOSE_SOUND = "Assets/Package/Audio/sound/battle/battle_lose.mp3";
/// A loss starts this far into the sequence, past the moment that hides the HUD.
constexpr float LOSS_HEAD_START = 1;

/// A fight that is left after its outcome keeps that outcome, and must not be closed in whatever comes next.
bool IsFightOnStage(const BattlePhase& phase) {
    // Relies on the order of the enum: the phases that the sequence passes through must lie
    // between Battling and WantEnd, or it would stop halfway.
    return phase.stateType >= BattleStateType::Battling && phase.stateType < BattleStateType::WantEnd;
}

bool IsBossDay() {
    const StageEventTemplateExt* day = StageManager::Instance().GetCurrentDayEvent();
    return day != nullptr && day->BattleEventType == BattleEventType::Boss;
}

}  // namespace

void SettlementSystem::SetBattleProgress(World& world, BattleProgress progress) {
    BattleOutcome& outcome = world.Held<BattleOutcome>();
    // Takes effect at the next CheckEnd. The separate flag is needed because NotEnd can be forced
    // too, which keeps the fight open.
    outcome.forceProgress = progress;
    outcome.forceEnd = true;
}

void SettlementSystem::ForceWinLose(World& world, bool isWin) {
    // The tutorial is won here whatever `isWin` says.
    if (IsTutorialFight()) {
        SetBattleProgress(world, BattleProgress::Win);
        return;
    }
    // Outside the tutorial no outcome is set. The losing side is left with 1 HP and no shield, and
    // the usual judging decides once it falls.
    const UnitCampType losers = isWin ? UnitCampType::Red : UnitCampType::Blue;
    HealthMarks& marks = world.Held<HealthMarks>();
    world.Each<AttributeComponent, UnitCamp>([&](Entity unit, AttributeComponent& attribute, UnitCamp side) {
        // Units below 1 HP are passed over, since setting them to 1 would raise the fallen.
        if (side.camp != losers || attribute.HP < 1) return;
        attribute.HP = 1;
        attribute.Shield = 0;
        marks.Stir(unit);
    });
    world.Singleton<InGameEventTriggerSystem::Singleton>().ForceEnd();
}

void SettlementSystem::OnCreate() { Outcome() = {}; }

void SettlementSystem::OnUpdate() {
    const BattlePhase& phase = Phase();
    // A fight that was given up after nightfall never reached the step that clears this.
    if (phase.stateType == BattleStateType::Prepare) isPlayedNightFadeIn = false;
    // Stands after the Prepare step, so the flag is cleared even while paused; judging and the
    // sequence wait.
    if (GetWorld().Singleton<TimeSystem::Singleton>().isPaused()) return;

    if (phase.stateType == BattleStateType::Battling) {
        Reset();
        // Test mode skips the judging altogether, forced outcomes included.
        if (!phase.isTestMode) CheckEnd();
    }
    if (Outcome().currentProgress != BattleProgress::NotEnd && IsFightOnStage(phase)) StepSequence();
}

void SettlementSystem::CheckEnd() {
    // Holds the sequence at its start while the fight is still judged; StepSequence knows its
    // first step by this zero.
    processTime = 0;
    const bool isTutorial = IsTutorialFight();
    BattleProgress& currentProgress = Outcome().currentProgress;
    // A forced outcome goes before the tutorial's rule, and that before the normal one.
    if (Outcome().forceEnd) {
        currentProgress = Outcome().forceProgress;
    } else if (isTutorial) {
        // The tutorial ends when the party reaches its full size. It cannot be lost by this rule.
        const bool isPartyWhole =
            GetWorld().Singleton<CommandSystem::Singleton>().friendEntities.size() == TUTORIAL_PARTY_SIZE;
        currentProgress = isPartyWhole ? BattleProgress::Win : BattleProgress::NotEnd;
    } else {
        currentProgress = JudgeFight();
    }

    const BattleClockRequests& clock = GetWorld().Held<BattleClockRequests>();
    // True only in the update where the clock reaches zero, such as from 0.02 to 0. On a boss day
    // the fight goes on past that, but night still falls.
    const bool timeJustRanOut = clock.battleTimeRemainLast > 0 && clock.battleTimeRemain == 0;
    const bool isDayOver = currentProgress != BattleProgress::NotEnd || timeJustRanOut;
    // This runs on every judged update, so the flag keeps the fade from starting again.
    if (isDayOver && !isTutorial && !isPlayedNightFadeIn) PlayNightFade();
}

BattleProgress SettlementSystem::JudgeFight() {
    // Tested first, so a hero who falls together with the last enemy loses the fight.
    if (IsHeroDown()) return BattleProgress::Lose;

    const bool enemiesRemain =
        IsEnemyStanding() || GetWorld().Singleton<InGameEventTriggerSystem::Singleton>().hasMonsterToRefresh();
    // With an enemy standing and no time left, an ordinary day counts as won, while a boss day
    // goes on until one side is down.
    const bool goesOn = enemiesRemain && (GetWorld().Held<BattleClockRequests>().battleTimeRemain != 0 || IsBossDay());
    return goesOn ? BattleProgress::NotEnd : BattleProgress::Win;
}

// Whether a unit is a hero is set as it is made, and only units with a camp take part in the fight.
bool SettlementSystem::IsHeroDown() {
    const World& world = GetWorld();
    const Lookup<CombatComponent> combats = world.GetLookup<CombatComponent>();
    // The list is rebuilt only when the component table reports a change. Death is not stored with
    // it but read afresh below.
    if (_heroesListed != combats.Changes()) {
        _heroes.clear();
        world.Each<const CombatComponent>([this](Entity unit, const CombatComponent& combat) {
            if (combat.isPlayer) _heroes.push_back(unit);
        });
        _heroesListed = combats.Changes();
    }
    const Lookup<UnitCamp> camps = world.GetLookup<UnitCamp>();
    // One dead hero is enough. With no heroes listed, or when a listed one has lost its components
    // or camp, nobody counts as down.
    return std::ranges::any_of(_heroes, [&](Entity hero) {
        const CombatComponent* combat = combats.TryGet(hero);
        return combat != nullptr && camps.Has(hero) && combat->isHollyDead();
    });
}

bool SettlementSystem::IsEnemyStanding() {
    const World& world = GetWorld();
    const Lookup<CombatComponent> combats = world.GetLookup<CombatComponent>();
    const Lookup<UnitCamp> camps = world.GetLookup<UnitCamp>();
    // Remembers one living enemy, so the full scan runs only after that one has fallen or left.
    if (_standingEnemy) {
        const CombatComponent* combat = combats.TryGet(_standingEnemy);
        const UnitCamp* camp = camps.TryGet(_standingEnemy);
        if (combat != nullptr && camp != nullptr && camp->camp == UnitCampType::Red && !combat->isHollyDead())
            return true;
    }
    // Must be emptied before the scan: the lambda fills only an empty slot, so a fallen enemy left
    // here would be reported as standing.
    _standingEnemy = {};
    world.Each<const CombatComponent, const UnitCamp>(
        [this](Entity unit, const CombatComponent& combat, const UnitCamp& camp) {
            if (!_standingEnemy && camp.camp == UnitCampType::Red && !combat.isHollyDead()) _standingEnemy = unit;
        });
    return static_cast<bool>(_standingEnemy);
}

void SettlementSystem::PlayNightFade() {
    isPlayedNightFadeIn = true;
    UIManager::Instance().PlayDayLifeFadeIn();
    if (const Ref<BattleHud>& hud = GetWorld().Held<BattleHudLink>().hud) hud->PlayToNight();
}

void SettlementSystem::StepSequence() {
    // Returns before time is added, so no moment is missed while loot arrives. If the phase is
    // still Battling, the next update judges again and the outcome can still change.
    if (IsLootUnderWay()) return;
    if (Phase().stateType == BattleStateType::WaitCollectFruit) {
        FinishCollecting();
        if (!collectFruitFinish || !collectEquipFinish) return;
    }

    World& world = GetWorld();
    const bool isWin = Outcome().currentProgress == BattleProgress::Win;
    const float previousTime = processTime;
    const float newTime = processTime += world.DeltaTime();
    // The start counts and the end does not, so each moment falls into one step. With steps from 0
    // to 0.5 and from 0.5 to 1, a moment at 0.5 fires in the second only.
    const auto passes = [=](float moment) { return previousTime <= moment && moment < newTime; };

    if (previousTime == 0) BeginSequence(isWin);
    if (passes(TIME_RESET_SLOW_TIME)) {
        Stage().Publish(BattleEventStateHideBattleUI{});
        world.Held<BattleClockRequests>().SetSpeed(1);
    }
    if (passes(TIME_WAIT_DEATH_ANIM)) settlement::PlayWinLoseAnimations(world, isWin);
    if (isWin && passes(TIME_WAIT_COLLECT_FRUIT)) HandOverWin();
    if (isWin && passes(TIME_WAIT_COLLECT_FRUIT_ADD_TEXT)) Stage().Publish(BattleEventStateEnterCollectFruit{});
    if (passes(TIME_SEND_RESULT)) {
        // A win has already delivered its result in HandOverWin, so only a loss does it here.
        if (!isWin) Stage().OnFightWantEnd(settlement::CollectResult(world, false));
        Finish();
    }
}

bool SettlementSystem::IsLootUnderWay() const {
    if (GetWorld().Count<DropComponent>() > 0) return true;
    const Ref<BattleHud>& hud = GetWorld().Held<BattleHudLink>().hud;
    return hud && hud->HasExpAnimationToPlay();
}

void SettlementSystem::BeginSequence(bool isWin) {
    // Leaving Battling stops CheckEnd, which would otherwise set `processTime` back to zero on
    // every update.
    Phase().stateType = BattleStateType::WaitDeathAnim;
    GetWorld().Held<BattleClockRequests>().SetSpeed(1);
    Stage().PlayAudio(isWin ? WIN_SOUND : LOSE_SOUND);
    AudioPlayerManager::Instance().StopBackGroundMusic();
    if (isWin) {
        settlement::SendEnemiesRunning(GetWorld());
    } else {
        // The caller has already taken its two times. After a first step of 0.02 the next one
        // starts at 1.02, so the moments from 0.02 up to 1.02 never fire for a loss.
        processTime += LOSS_HEAD_START;
    }
    // CheckEnd no longer runs for this fight, so the flag can be made ready for the next one.
    isPlayedNightFadeIn = false;
}

void SettlementSystem::HandOverWin() const {
    BattleStage& scene = Stage();
    GetWorld().Singleton<DropSystem::Singleton>().BookMissedEventItems(GetWorld(), scene.StageFactor().difficulty);
    scene.OnFightWantEnd(settlement::CollectResult(GetWorld(), true));
    scene.OnCheckReward(true);
    // From the next step on, StepSequence goes through FinishCollecting before it adds time.
    Phase().stateType = BattleStateType::WaitCollectFruit;
}

// The sequence has waited for every drop to arrive, so nothing is left to gather.
void SettlementSystem::FinishCollecting() {
    collectFruitFinish = true;
    // StepSequence calls this on each step of the phase; the flag makes the bag close once.
    if (collectEquipFinish) return;
    if (const Ref<BattleHud>& hud = GetWorld().Held<BattleHudLink>().hud) hud->CloseBag();
    collectEquipFinish = true;
}

void SettlementSystem::Finish() {
    Stage().OnFightSettlementFlowEnd();
    // A force left standing would decide the next fight at its first check. `currentProgress`
    // keeps the outcome.
    Outcome().forceEnd = false;
    Outcome().forceProgress = BattleProgress::NotEnd;
}

}  // namespace hx
