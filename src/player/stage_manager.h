#pragma once

#include <cstdint>
#include <vector>

#include "app/base/singleton.h"

namespace hx {

struct StageEventTemplateExt;
struct StageTemplateExt;
struct StageInfo;

/// The journey under way: which event falls on which day, today's date, the difficulty and the price of each day.
///
/// It is not saved but rebuilt from the player's record, and is released when a journey ends: ask `Instance()` each
/// time. A day is a row of the stage-event table, into which the journey writes what it drew.
class StageManager final : public Singleton<StageManager> {
public:
    using Days = std::vector<StageEventTemplateExt*>;

    /// Forgets the journey; the next `Instance()` reads the record again.
    static void Reset() { Release(); }

    /// Takes day and difficulties from the record of the current stage, and its days if there are none yet.
    void InitData();
    /// Draws a new journey into the record, without saving. Unless forced, a saved one is restored instead.
    void GenerateStageEvent(int stageID, bool isForceRefresh);

    /// Null when the journey has no such day.
    StageEventTemplateExt* GetCurrentDayEvent() const;
    StageEventTemplateExt* GetNextDayEvent() const;
    /// Throws instead.
    StageEventTemplateExt& RequireCurrentDayEvent() const;
    bool IsEndStageEvent() const { return CurrentDay >= MaxDay; }
    bool IsUnlockAllDifficulty() const;

    void ChangeToNextDay() { JumpToDay(CurrentDay + 1); }
    /// Saves; ignores a day past the last.
    void JumpToDay(int day);
    /// Marks today as fought, won or not, and saves. Winning the last day may unlock the next difficulty.
    void SetDayEventComplete(bool isWin);

    /// Throws when the journey has no such day.
    int GetCostEnergy(int day) const;
    int GetCurDayEnergy() const { return GetCostEnergy(CurrentDay); }
    /// Whether the player can pay for that event of the journey.
    bool CheckEnergy(int stageEventID) const;
    bool CheckCurDayEnergy() const;
    /// Pays for a day, today for 0 or less. When the energy falls short it opens the energy popup and returns false.
    bool TryCostEnergy(int day = 0);
    bool TryCostCurDayEnergy() { return TryCostEnergy(CurrentDay); }

    /// Whether the options of these days could give both a shop and a recruiter.
    static bool CheckTabletHasShopOrRecruit(const Days& stageEvents);
    static bool CheckStageHasShop(const Days& stageEvents);
    static bool CheckStageHasRecruit(const Days& stageEvents);
    /// Turns days before the last into the missing shop and recruiter, where their options allow it.
    void ChangeStage(const Days& stageEvents, bool hasShop, bool hasRecruit);
    /// Gives a day its battle and draws its encounter, as a new journey does, on the engine's generator.
    static void DrawDay(StageEventTemplateExt& day);

    /// Day 1 first.
    Days LastStageEvent;
    int CurrentStageID = 0;
    int CurrentDay = 1;
    int MaxDay = 0;
    /// The `StageDifficulty` of the journey, and the highest one unlocked.
    int CurrentDiff = 0;
    int MaxDiff = 0;

    /// Today's encounter has been opened, and has drawn its seed.
    bool CurEventIsEntered = false;
    bool CurEventIsFinished = false;
    /// The encounter's seed, so that opening it again shows the same draw.
    int64_t CurEventSeedProgress = 0;

protected:
    void Init() override;

private:
    void RestoreDays(const StageInfo& stage);
    void GenerateDays(int stageID, int group);
    void RecordAffixes(const StageTemplateExt& stage) const;
    void MarkCurrentDayComplete(StageInfo& stage);
    void TakeDifficulties(const StageInfo& stage);
    StageEventTemplateExt* EventAt(int index) const;
    StageEventTemplateExt* FindDay(int day) const;
};

}  // namespace hx
