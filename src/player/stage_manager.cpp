/*
 * Builds the days of a journey, by drawing them anew or by restoring them from the player's
 * record, and then answers for the current day and its price. The days are pointers to rows handed
 * out by `StageEventTemplateManager`, and drawing or restoring writes into those rows.
 * `GenerateStageEvent` chooses between the two ways; `InitData` only restores. A new journey is
 * drawn, corrected so that it has a shop and a recruiter where possible, and only then put into
 * the record. Days count from 1 while `LastStageEvent` counts from 0.
 */
#include "player/stage_manager.h"

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "config/journey/stage_event_template.h"
#include "config/journey/stage_template.h"
#include "engine/core/error.h"
#include "engine/scene/random.h"
#include "player/me.h"
#include "player/player_prompts.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<StageManager>();

// Bounds the difficulties and sizes the table in `RecordAffixes`.
constexpr int HIGHEST_DIFFICULTY = static_cast<int>(StageDifficulty::Hell);

using Days = StageManager::Days;
using EncounterOption = StageEventTemplate::ShopEventData_;

/// Uniform below `count - 1`: the last of several values is never drawn, and the tables are balanced for that.
int DrawAllButLast(int count) { return Random::Range(0, count - 1); }

void SetEncounter(StageEventTemplateExt& day, const EncounterOption& option) {
    day.ShopEventType = option.TypeId;
    day.ShopEventGroup = option.SubTypeId;
}

// Draws by weight. With weights 3 and 2 the total is 5 and the draw gives 0 to 3: 0 to 2 take the
// first option and 3 the second, so the last option counts for one less than its weight. A day
// without options gets a default one, and a single option is taken whatever its weight; neither
// uses the generator.
EncounterOption DrawEncounter(const StageEventTemplateExt& day) {
    const std::vector<EncounterOption>& options = day.ShopEventDatas;
    if (options.empty()) return {};
    if (options.size() == 1) return options.front();

    int total = 0;
    for (const EncounterOption& option : options) total += option.PW;
    if (total <= 0) throw Error("The encounter options of stage event {0} have no weight", day.ID);

    int remaining = DrawAllButLast(total);
    for (const EncounterOption& option : options) {
        remaining -= option.PW;
        if (remaining < 0) return option;
    }
    return options.back();
}

// Overwrites all that a journey changes in the row, so that nothing from an earlier journey shows
// through.
void RestoreDay(StageEventTemplateExt& day, const StageEventInfo& saved) {
    day.BattleEventType = saved.battleEventType;
    day.ShopEventType = saved.shopEventType;
    day.ShopEventGroup = saved.shopEventGroup;
    day.StageComplete = saved.isCompleted;
    day.StageRescueTriggered = saved.triggeredRescue;
}

StageEventTemplateExt* FindEvent(const Days& days, int stageEventID) {
    const auto found = std::ranges::find(days, stageEventID, &StageEventTemplateExt::ID);
    return found == days.end() ? nullptr : *found;
}

// Asks what the options could give, whereas `CountDrawn` asks what the days hold now.
bool AnyOffers(const Days& days, ShopEventType type) {
    return std::ranges::any_of(days, [type](const StageEventTemplateExt* day) {
        return std::ranges::count(day->ShopEventDatas, type, &EncounterOption::TypeId) > 0;
    });
}

int CountDrawn(const Days& days, ShopEventType type) {
    return static_cast<int>(std::ranges::count(days, type, &StageEventTemplateExt::ShopEventType));
}

/// Gives the day the first of its options that supplies a missing kind, whatever it held: a day that held the only
/// shop can become the recruiter.
void SupplyMissing(StageEventTemplateExt& day, int index, bool& hasShop, bool& hasRecruit) {
    // One day supplies one kind at most. If both are missing and the day offers a shop first and a
    // recruiter second, it becomes the shop and the recruiter is left to a later day. A day that
    // offers nothing missing stays as it is.
    for (const EncounterOption& option : day.ShopEventDatas) {
        if (!hasShop && option.TypeId == ShopEventType::Shop) {
            LOG.InfoFormat("[StageManager] ChangeStageEvent 商店修正位置 = {0}", index);
            hasShop = true;
        } else if (!hasRecruit && option.TypeId == ShopEventType::Recruit) {
            LOG.InfoFormat("[StageManager] ChangeStageEvent 招募修正位置 = {0}", index);
            hasRecruit = true;
        } else {
            continue;
        }
        SetEncounter(day, option);
        return;
    }
}

// No day means no payment; energy equal to the price is enough.
bool CanPay(const StageEventTemplateExt* day) { return day && Me::Instance().Player->energy->Value() >= day->Energy; }

}  // namespace

// The row may still carry the marks of an earlier journey, so they are reset along with the draw.
void StageManager::DrawDay(StageEventTemplateExt& day) {
    day.BattleEventType = day.BattleEventData.BattleType;
    SetEncounter(day, DrawEncounter(day));
    day.StageComplete = false;
    day.StageRescueTriggered = 0;
}

void StageManager::Init() {
    CurrentStageID = Me::Instance().Player->currentStageId;
    InitData();
}

void StageManager::InitData() {
    const StagePtr stage = Me::Instance().GetCurStage();
    // Without a current stage the members keep the values they had.
    if (!stage) return;

    CurrentDay = stage->currentDays;
    TakeDifficulties(*stage);
    // `RestoreDays` appends, so running it on a filled list would double the days. A repeated call
    // therefore refreshes only the date and the difficulties.
    if (!LastStageEvent.empty()) return;

    MaxDay = StageTemplateManager::Instance().Require(stage->configId).MaxDay;
    if (stage->events) RestoreDays(*stage);
}

void StageManager::GenerateStageEvent(int stageID, bool isForceRefresh) {
    if (LOG.IsDebugEnabled()) {
        LOG.DebugFormat("[EventStage]重新创建了StageEvent，isForce = {0}，currentDay = {1}", isForceRefresh,
                        CurrentDay);
    }
    const auto* stageRow = StageTemplateManager::Instance().Get(stageID);
    if (!stageRow) {
        if (LOG.IsErrorEnabled()) LOG.ErrorFormat("StageID:{0} does not exist!", stageID);
        return;
    }

    const std::vector<int>& groups = stageRow->EventGroupIds;
    if (groups.empty()) throw Error("Stage {0} has no EventGroupIds", stageID);
    // Drawn even if a saved journey is restored below, which then uses its own group. Moving this
    // line would change how many numbers are taken from the generator, and so the draws that
    // follow.
    const int group = groups[DrawAllButLast(static_cast<int>(groups.size()))];
    MaxDay = stageRow->MaxDay;
    // Both ways below need this: `RestoreDays` appends, and if `GenerateDays` throws, no days of
    // the old journey remain.
    LastStageEvent.clear();

    // A saved stage without events still gives its date, but its days are drawn anew. When forced,
    // the record is not consulted at all.
    if (const StagePtr saved = Me::Instance().GetStage(stageID); saved && !isForceRefresh) {
        CurrentDay = saved->currentDays;
        if (saved->events) {
            RestoreDays(*saved);
            LOG.InfoFormat("[EventStage] StageNum2: {0}", LastStageEvent.size());
            return;
        }
    }
    GenerateDays(stageID, group);
    // Reached only by a new journey; a restored one has returned above and keeps the affixes in
    // its record.
    RecordAffixes(*stageRow);
}

void StageManager::RestoreDays(const StageInfo& stage) {
    const Days rows = StageEventTemplateManager::Instance().GetGroupEvents(stage.eventGroupId);
    for (const StageEventPtr& saved : *stage.events) {
        StageEventTemplateExt* day = FindEvent(rows, saved->configId);
        // A saved event whose row is no longer in the group is left out, and the list is shorter
        // for it.
        if (!day) continue;
        RestoreDay(*day, *saved);
        LastStageEvent.push_back(day);
    }
}

void StageManager::GenerateDays(int stageID, int group) {
    Me& me = Me::Instance();
    const Days rows = StageEventTemplateManager::Instance().GetGroupEvents(group);
    // The tutorial may go without a shop or a recruiter, so it skips both the check and the
    // correction.
    const bool needsTraders = stageID != StageInfo::STAGE_ID_TUTORIAL;

    me.SetStage(stageID, group);
    if (needsTraders && !CheckTabletHasShopOrRecruit(rows)) {
        throw Error("当前关卡表中没有填至少一个商店或招募事件，无法生成事件！");
    }
    // The iterator arithmetic below relies on this: a negative length or one beyond the rows would
    // leave the vector.
    if (MaxDay < 0 || std::ssize(rows) < MaxDay) {
        throw Error("Event group {0} has {1} days, but stage {2} lasts {3}", group, rows.size(), stageID, MaxDay);
    }

    // The journey takes the first `MaxDay` rows of the group; with 12 rows and a `MaxDay` of 10,
    // the last two get no draw.
    const Days days(rows.begin(), rows.begin() + MaxDay);
    for (StageEventTemplateExt* day : days) DrawDay(*day);
    if (needsTraders) {
        const bool hasShop = CheckStageHasShop(rows);
        const bool hasRecruit = CheckStageHasRecruit(rows);
        if (!hasShop || !hasRecruit) ChangeStage(rows, hasShop, hasRecruit);
    }

    // Saved after the correction, so that the record holds the encounters that the player will
    // meet and a restored journey shows the same ones.
    for (const StageEventTemplateExt* day : days) {
        me.SaveStageEvent(stageID, day->ID, day->BattleEventType, day->ShopEventType, day->ShopEventGroup);
    }
    LastStageEvent = days;
}

void StageManager::RecordAffixes(const StageTemplateExt& stage) const {
    // Indexed by difficulty, so the order must follow `StageDifficulty`: 2 gives `Elites`, and 0
    // has no affixes.
    const std::array<std::span<const int>, HIGHEST_DIFFICULTY + 1> affixesByDifficulty{
        {{}, stage.Normals, stage.Elites, stage.Hards, stage.Hells}};
    // Cleared before the range check, so a difficulty outside the table leaves no affixes behind
    // from the journey before.
    Me::Instance().ClearStageAffix();
    if (CurrentDiff < 0 || CurrentDiff > HIGHEST_DIFFICULTY) return;
    Me::Instance().SaveStageAffix(affixesByDifficulty[CurrentDiff], CurrentDiff);
}

bool StageManager::CheckTabletHasShopOrRecruit(const Days& stageEvents) {
    return AnyOffers(stageEvents, ShopEventType::Shop) && AnyOffers(stageEvents, ShopEventType::Recruit);
}

bool StageManager::CheckStageHasShop(const Days& stageEvents) {
    return CountDrawn(stageEvents, ShopEventType::Shop) > 0;
}

bool StageManager::CheckStageHasRecruit(const Days& stageEvents) {
    return CountDrawn(stageEvents, ShopEventType::Recruit) > 0;
}

// Visits every row once from a drawn start and wraps around: of 10 rows with start 7 the order is
// 7, 8, 9, 0 and on to 6. The flags are local copies that `SupplyMissing` updates, and the walk
// ends as soon as both are set.
void StageManager::ChangeStage(const Days& stageEvents, bool hasShop, bool hasRecruit) {
    LOG.InfoFormat("[StageManager] ChangeStageEvent 事件修正开始! Shop = {0} Recruit = {1}", hasShop, hasRecruit);
    const int count = static_cast<int>(stageEvents.size());
    const int start = DrawAllButLast(count);
    LOG.InfoFormat("[StageManager] ChangeStageEvent 修正起始位置 = {0}", start);

    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        StageEventTemplateExt& day = *stageEvents[index];
        // Leaves out the last day and any row beyond the journey, as the caller may pass the whole
        // group. With a `MaxDay` of 10, index 8 is the last that can change.
        if (index >= MaxDay - 1) {
            LOG.InfoFormat("[StageManager] ChangeStageEvent 跳过第{0}天", index);
            continue;
        }
        SupplyMissing(day, index, hasShop, hasRecruit);
        if (hasShop && hasRecruit) {
            LOG.Info("[StgaeManager] ChangeStageEvent 事件修正成功！");
            return;
        }
    }
    // Not finding a place is no error: the journey goes on without the missing kind.
    LOG.Info("[StgaeManager] ChangeStageEvent 事件修正失败！未能找到可修正位置");
}

// Day 1 is index 0, and a day of 0 or less is taken as day 1.
StageEventTemplateExt* StageManager::GetCurrentDayEvent() const { return EventAt(std::max(CurrentDay, 1) - 1); }

StageEventTemplateExt& StageManager::RequireCurrentDayEvent() const {
    StageEventTemplateExt* dayEvent = GetCurrentDayEvent();
    if (!dayEvent) throw Error("The journey has no day {0}", CurrentDay);
    return *dayEvent;
}

// The index of the next day equals the number of today: on day 3, index 3 holds day 4. On the last
// day this is null.
StageEventTemplateExt* StageManager::GetNextDayEvent() const { return EventAt(CurrentDay); }

StageEventTemplateExt* StageManager::EventAt(int index) const {
    return index >= 0 && index < std::ssize(LastStageEvent) ? LastStageEvent[index] : nullptr;
}

// Searches by the row's own day number, not by position as `EventAt` does.
StageEventTemplateExt* StageManager::FindDay(int day) const {
    const auto found = std::ranges::find(LastStageEvent, day, &StageEventTemplateExt::Days);
    return found == LastStageEvent.end() ? nullptr : *found;
}

bool StageManager::IsUnlockAllDifficulty() const { return MaxDiff == HIGHEST_DIFFICULTY; }

void StageManager::JumpToDay(int day) {
    if (day > MaxDay) return;
    // A day below 1 becomes day 1, in the record as well.
    CurrentDay = std::max(day, 1);
    Me::Instance().SetCurrentDay(CurrentDay);
    // The new day has its own encounter, which counts as neither opened nor finished.
    CurEventIsEntered = false;
    CurEventIsFinished = false;
}

void StageManager::SetDayEventComplete(bool isWin) {
    const StagePtr stage = Me::Instance().GetCurStage();
    if (!stage) throw Error("A day was fought outside any journey");
    if (stage->events) MarkCurrentDayComplete(*stage);

    // The next difficulty opens only through a win on the last day at the highest one unlocked so
    // far. With `MaxDiff` 3, a win at difficulty 2 unlocks nothing, nor does the tutorial.
    const bool hasWonJourney = isWin && IsEndStageEvent() && CurrentStageID != StageInfo::STAGE_ID_TUTORIAL;
    if (hasWonJourney && !IsUnlockAllDifficulty() && MaxDiff == CurrentDiff) {
        Me::Instance().UnlockNextDifficulty();
        // Reads the difficulties again, as the unlocking changes the record and not the copies
        // kept here.
        TakeDifficulties(*stage);
    }
}

// A saved event knows only the id of its row, so the row is looked up to learn its day. The first
// one that falls on today is marked in three places: the day in the list, the player's set of
// completed events and the saved event. If none matches, nothing is marked or saved.
void StageManager::MarkCurrentDayComplete(StageInfo& stage) {
    Me& me = Me::Instance();
    for (const StageEventPtr& saved : *stage.events) {
        const auto* row = StageEventTemplateManager::Instance().GetItemTemplate(saved->configId);
        if (!row || row->Days != CurrentDay) continue;

        if (StageEventTemplateExt* day = FindEvent(LastStageEvent, row->ID)) day->StageComplete = true;
        // The difficulty is part of the key, so the same event counts separately at each
        // difficulty.
        const int difficulty = static_cast<int>(stage.CurrentDifficulty());
        me.Player->completedStageEventIds->insert(PlayerInfo::GetCompleteStageIdKey(row->ID, difficulty));
        saved->isCompleted = true;
        // Comes last, so that the save includes all the marks.
        me.Save(true);
        return;
    }
}

void StageManager::TakeDifficulties(const StageInfo& stage) {
    CurrentDiff = static_cast<int>(stage.CurrentDifficulty());
    MaxDiff = static_cast<int>(stage.UnlockDifficulty());
}

int StageManager::GetCostEnergy(int day) const {
    const StageEventTemplateExt* event = FindDay(day);
    if (!event) throw Error("当前关卡没有该事件！");
    return event->Energy;
}

bool StageManager::CheckEnergy(int stageEventID) const { return CanPay(FindEvent(LastStageEvent, stageEventID)); }

bool StageManager::CheckCurDayEnergy() const { return CanPay(FindDay(CurrentDay)); }

// A day that the journey lacks returns false without the popup. Nothing here notes that a day was
// paid for, so each successful call charges again.
bool StageManager::TryCostEnergy(int day) {
    const StageEventTemplateExt* event = FindDay(day <= 0 ? CurrentDay : day);
    if (!event) return false;
    if (!CanPay(event)) {
        PlayerPrompts::OfferEnergy();
        return false;
    }
    Me::Instance().AddResourceValue(PropertyResourceType::Energy, -event->Energy);
    return true;
}

}  // namespace hx
