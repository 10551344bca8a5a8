/*
 * Names the saved fields of a stage and of its day events, and keeps stage difficulties in range.
 * Describe binds the private difficulties directly, so loaded values bypass the setters and
 * ClampDifficulties has to run after reading, as PlayerDataContext::FromJson does.
 */
#include "player/records/stage_info.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace hx {

void StageEventInfo::Describe(Fields& fields) {
    fields("configId", configId)("battleEventType", battleEventType)("shopEventType", shopEventType);
    fields("shopEventGroup", shopEventGroup)("isCompleted", isCompleted)("triggeredRescue", triggeredRescue);
}

void StageInfo::Describe(Fields& fields) {
    fields("configId", configId)("eventGroupId", eventGroupId)("currentDays", currentDays);
    fields("rescueTriggerCount", rescueTriggerCount)("events", events);
    // Past the setters, so that a journey saved on Simple comes back on Simple whatever has been unlocked.
    fields("CurrentDifficulty", _currentDifficulty)("UnlockDifficulty", _unlockDifficulty);
}

void StageInfo::ClampDifficulties() {
    _currentDifficulty = std::clamp(_currentDifficulty, StageDifficulty::Simple, StageDifficulty::Hell);
    _unlockDifficulty = std::clamp(_unlockDifficulty, StageDifficulty::Simple, StageDifficulty::Hell);
}

void StageInfo::SetCurrentDifficulty(StageDifficulty difficulty) {
    // With Normal unlocked, a request for Simple stores Normal; with only Simple unlocked it stays
    // Simple. The unlocked difficulty is not an upper limit here.
    const bool isOutgrown = difficulty == StageDifficulty::Simple && _unlockDifficulty > StageDifficulty::Simple;
    _currentDifficulty = isOutgrown ? StageDifficulty::Normal : std::min(difficulty, StageDifficulty::Hell);
}

// Leaves the current difficulty as it is, even when that is Simple.
void StageInfo::SetUnlockDifficulty(StageDifficulty difficulty) {
    _unlockDifficulty = std::min(difficulty, StageDifficulty::Hell);
}

}  // namespace hx
