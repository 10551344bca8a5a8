// The names by which code outside the battle's systems and views knows the fight in progress, the day's scene and its
// HUD. Each reads the one battle world that the game links as it boots, and hands it to the version that takes a
// world; systems, jobs and views call those versions with the world that they were given, and never come here.

#include "battle/base/battle_world.h"
#include "battle/combat/actions/action_system.h"
#include "battle/combat/bullets/entity_cache_system.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/weather_system.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/level_up_lock.h"
#include "battle/flow/commands/battle_controls.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/commands/input_system.h"
#include "battle/flow/power_system.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/flow/time_system.h"
#include "battle/flow/waves/in_game_event_trigger_system.h"
#include "battle/hud/aiming/battle_indicator.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/controls/battle_attack_indicator.h"
#include "battle/hud/controls/battle_move_indicator.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/presentation/recycling/recycle_system.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "battle/scene/developer_stage.h"
#include "battle/scene/lineup/battle_lineup.h"

namespace hx {
namespace {

/// The linked battle, with the clock's requests that a name without a world may ask for before its clock has run.
World& LinkedClock() {
    // These names need LinkBattleWorld to have run, as it passes the world to
    // BattleWorldLink::Link.
    World& world = BattleWorldLink::Linked();
    // Called for its effect, not its result: Held makes a record on first use and returns the same
    // one afterwards.
    world.Held<BattleClockRequests>();
    return world;
}

}  // namespace

// Returns the link's own Ref by reference, so a caller that keeps it sees the stage change. The
// Current functions that return a Ref by value give a copy, which later changes to the link don't
// touch.
const Ref<BattleStage>& BattleStage::Current() { return BattleWorldLink::Linked().Held<BattleStageLink>().stage; }

Ref<BattleStageCamera> BattleStageCamera::Current() {
    return BattleWorldLink::Linked().Held<BattleStageCameraLink>().camera;
}

Ref<BattleStageHud> BattleStageHud::Current() { return BattleWorldLink::Linked().Held<BattleStageHudLink>().hud; }

Ref<BattleLineup> BattleLineup::Current() { return BattleWorldLink::Linked().Held<BattleLineupLink>().lineup; }

Ref<DeveloperStage> DeveloperStage::Current() { return BattleWorldLink::Linked().Held<DeveloperStageLink>().stage; }

Ref<BattleHud> BattleHud::Current() { return BattleWorldLink::Linked().Held<BattleHudLink>().hud; }

// The reference is to the live record, and callers write through it: BattleSpectacles sets
// isPlayingBossComing and DayTurnover moves stateType on. Systems such as VisibleUpdateSystem then
// read what they wrote.
BattlePhase& BattlePhase::Current() { return BattleWorldLink::Linked().Held<BattlePhase>(); }

BattleControls& BattleControls::Current() { return BattleWorldLink::Linked().Held<BattleControls>(); }

// The lock is a flag, not a count. After two calls here, one UnlockUpdateExp opens it again, so
// two holders can't rely on it at the same time.
void BattleMain::LockUpdateExp() { BattleWorldLink::Linked().Held<LevelUpLock>().isLockUpdateExp = true; }

void BattleMain::UnlockUpdateExp() { BattleWorldLink::Linked().Held<LevelUpLock>().isLockUpdateExp = false; }

// An indicator has no link of its own. This and the two below cast what BattleControls holds as
// moveTargetMarks, joystick and attackButton, so they follow whatever is set there.
Ref<BattleIndicator> BattleIndicator::Instance() {
    return BattleControls::Current().moveTargetMarks.As<BattleIndicator>();
}

Ref<BattleMoveIndicator> BattleMoveIndicator::Instance() {
    return BattleControls::Current().joystick.As<BattleMoveIndicator>();
}

Ref<BattleAttackIndicator> BattleAttackIndicator::Instance() {
    return BattleControls::Current().attackButton.As<BattleAttackIndicator>();
}

// The clock's readers go through LinkedClock, while the calls that change the clock take the
// linked world as it is. A new reader that may be asked early belongs with the first kind.
float TimeSystem::GameSpeed() { return GameSpeed(LinkedClock()); }

// PlayBossComing hands this pace back to the boss's animator once the entrance is over, having
// cleared it for the clip.
const std::shared_ptr<Pace>& TimeSystem::PresentationPace() { return PresentationPace(LinkedClock()); }

bool TimeSystem::IsPause() { return IsPause(LinkedClock()); }

void TimeSystem::SetSpeed(float speed) { SetSpeed(BattleWorldLink::Linked(), speed); }

void TimeSystem::ResetSpeed() { ResetSpeed(BattleWorldLink::Linked()); }

void TimeSystem::SetSlowMode() { SetSlowMode(BattleWorldLink::Linked()); }

void TimeSystem::SetSlowSpeed(float speed) { SetSlowSpeed(BattleWorldLink::Linked(), speed); }

// Pauses don't add up: one ResumePause ends them all. PlayBossComing therefore waits for IsPause
// to turn false before it pauses on its own account.
void TimeSystem::Pause() { Pause(BattleWorldLink::Linked()); }

void TimeSystem::ResumePause() { ResumePause(BattleWorldLink::Linked()); }

void TimeSystem::SetBattleMaxDuration(float time) { SetBattleMaxDuration(BattleWorldLink::Linked(), time); }

float TimeSystem::GetBattleMaxDuration() { return GetBattleMaxDuration(LinkedClock()); }

float TimeSystem::GetBattleProgress() { return GetBattleProgress(LinkedClock()); }

void TimeSystem::Reset() { Reset(BattleWorldLink::Linked()); }

void PowerSystem::SetNeedResetPower() { SetNeedResetPower(BattleWorldLink::Linked()); }

// The span is handed on as it is, so the entities behind it must stay valid until the call
// returns.
void InputSystem::SetIndicatorInfo(std::span<const Entity> entities, const IndicatorInfo& indicatorInfo, Vec3 position,
                                   Vec3 dir) {
    SetIndicatorInfo(BattleWorldLink::Linked(), entities, indicatorInfo, position, dir);
}

void InputSystem::SetAttack(const IndicatorInfo& indicatorInfo, Vec3 position) {
    SetAttack(BattleWorldLink::Linked(), indicatorInfo, position);
}

void InputSystem::ReleaseIndicator(bool isSuc) { ReleaseIndicator(BattleWorldLink::Linked(), isSuc); }

void InputSystem::SetCommand(std::span<const Entity> entities, Vec3 position, Quat quaternion) {
    SetCommand(BattleWorldLink::Linked(), entities, position, quaternion);
}

void InputSystem::ReleaseMoveAttackIndicator(Vec3 position, bool isTrigger) {
    ReleaseMoveAttackIndicator(BattleWorldLink::Linked(), position, isTrigger);
}

void CommandSystem::Reset() { Reset(BattleWorldLink::Linked()); }

// StoreDrops calls this last, once it has read consumedScissor and handed the loot over.
void DropSystem::Reset() { Reset(BattleWorldLink::Linked()); }

void DropSystem::SetEventDropId(int firstDropId, int eventDropId,
                                std::span<const BattleEventTemplate::DropLimit_> dropLimits) {
    SetEventDropId(BattleWorldLink::Linked(), firstDropId, eventDropId, dropLimits);
}

void ActionSystem::Reset() { Reset(BattleWorldLink::Linked()); }

void EntityCacheSystem::Reset() { Reset(BattleWorldLink::Linked()); }

void WeatherSystem::Reset() { Reset(BattleWorldLink::Linked()); }

SettlementSystem::BattleProgress SettlementSystem::CurrentProgress() {
    return CurrentProgress(BattleWorldLink::Linked());
}

void SettlementSystem::SetBattleProgress(BattleProgress progress) {
    SetBattleProgress(BattleWorldLink::Linked(), progress);
}

void SettlementSystem::ForceWinLose(bool isWin) { ForceWinLose(BattleWorldLink::Linked(), isWin); }

void InGameEventTriggerSystem::SetInGameEventRefreshData(int battleEventId, BattleEventType battleEventType) {
    SetInGameEventRefreshData(BattleWorldLink::Linked(), battleEventId, battleEventType);
}

// The version that takes a world is named Recycle, not UpdateRecycle.
void RecycleSystem::UpdateRecycle() { Recycle(BattleWorldLink::Linked()); }

void RecycleSystem::CleanECS() { CleanECS(BattleWorldLink::Linked()); }

void RecycleSystem::MarkRecycleAll() { MarkRecycleAll(BattleWorldLink::Linked()); }

// Returns the current value and then moves it on: with nextInstId at 7, the caller gets 7 and the
// record keeps 8.
std::int64_t SpawnSystem::GenerateInstId() { return BattleWorldLink::Linked().Held<SpawnInstIds>().nextInstId++; }

void SpawnSystem::ResetInstId() {
    // The next GenerateInstId returns FIRST_INST_ID again, so ids given out before the reset come
    // round a second time. Nothing that tells entities apart by id may still hold an old one.
    BattleWorldLink::Linked().Held<SpawnInstIds>().nextInstId = SpawnInstIds::FIRST_INST_ID;
}

void SpawnSystem::RefreshSkillLevelInBattle(int skillUniqueId, int level, Entity actorEntity) {
    RefreshSkillLevelInBattle(BattleWorldLink::Linked(), skillUniqueId, level, actorEntity);
}

}  // namespace hx
