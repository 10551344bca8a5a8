#pragma once

#include "config/journey/journey_enums.h"
#include "player/records/record_fwd.h"

namespace hx {

/// One day of a saved journey.
struct StageEventInfo {
    void Describe(Fields& fields);

    /// Id in the stage-event table.
    int configId = 0;
    BattleEventType battleEventType = BattleEventType::Default;
    ShopEventType shopEventType = ShopEventType::None;
    /// The content group of the day's encounter.
    int shopEventGroup = 0;
    bool isCompleted = false;
    int triggeredRescue = 0;
};

/// The player's progress on one stage, and the journey under way there.
struct StageInfo {
    static constexpr int STAGE_ID_TUTORIAL = 1;
    static constexpr int STAGE_ID_FIRST = 101;

    void Describe(Fields& fields);

    bool IsTutorialStage() const { return configId == STAGE_ID_TUTORIAL; }

    StageDifficulty CurrentDifficulty() const { return _currentDifficulty; }
    /// Capped at Hell. Once anything harder is unlocked, Simple becomes Normal.
    void SetCurrentDifficulty(StageDifficulty difficulty);

    /// The highest difficulty that may be played.
    StageDifficulty UnlockDifficulty() const { return _unlockDifficulty; }
    /// Capped at Hell.
    void SetUnlockDifficulty(StageDifficulty difficulty);

    /// For a loaded record, whose difficulties did not come through the setters.
    void ClampDifficulties();

    int configId = 0;
    /// The group of day events drawn for the journey.
    int eventGroupId = 0;
    int currentDays = 1;
    int rescueTriggerCount = 1;
    /// Day 1 first. Null until a journey is generated.
    SharedList<StageEventPtr> events;

private:
    StageDifficulty _currentDifficulty = StageDifficulty::Simple;
    StageDifficulty _unlockDifficulty = StageDifficulty::Simple;
};

}  // namespace hx
