/*
 * Builds the game's analytics reports as JSON from the player's record, the current stage and the
 * journey, and hands each to ReportEventShuShu under its event name. Small helpers each make one
 * part, and the reports on a journey are put together from them, so a change to a helper changes
 * every report that uses it. The daily counts live in the preferences and grow as a report is
 * built. Apart from the closing report, the reports need a loaded player.
 */
#include <nlohmann/json.hpp>

#include "app/base/game_define.h"
#include "app/base/util/device_clock.h"
#include "app/host/sdk_wrapper.h"
#include "app/util/time_utils.h"
#include "battle/data/battle_stage.h"
#include "battle/data/stage_event_factor.h"
#include "config/journey/stage_event_template.h"
#include "engine/core/preferences.h"
#include "engine/scene/engine.h"
#include "player/me.h"
#include "player/stage_manager.h"

namespace hx {

// ReportGameStart sends this default for a player without a stage, so changing it would change
// what that report says; the build stops here first.
static_assert(GameDefine::DefaultStageDifficulty == StageDifficulty::Simple);

namespace {

/// Counts how often something happens on each local day.
struct DailyCounter {
    const char* dayKey;
    const char* timesKey;
    /// The stored day is counted from the start of this year.
    int baseYear;

    // Returns the count including this call, and stores it with the day. A day is a whole number
    // of 24-hour spans since the base year began: 10:00 on 3 January of that year is 58 hours,
    // which truncates to day 2.
    int Increment() const {
        // No day from the base year onwards has this number, so a device with nothing stored
        // starts at 1.
        constexpr int NEVER = -1;
        const TimeSpan sinceBase = DeviceLocalNow() - FromCalendar({.year = baseYear});
        const auto today = static_cast<int>(sinceBase / std::chrono::days(1));

        Preferences& preferences = Engine::Current().GetPreferences();
        // Any other stored day restarts the count, even a later one left by a clock that was since
        // set back. A stored 2 becomes 3 on the same day and 1 on the next.
        const int times = preferences.GetInt(dayKey, NEVER) == today ? preferences.GetInt(timesKey) + 1 : 1;
        preferences.SetInt(dayKey, today);
        preferences.SetInt(timesKey, times);
        return times;
    }
};

// The keys and base years belong to data already stored on devices: changing either makes the next
// count start again at 1. As the base years differ, the two stored days cannot be compared.
constexpr DailyCounter OPENINGS{"KEY_LAST_OPEN_APP_DAY", "KEY_OPEN_APP_TIMES_TODAY", 1970};
constexpr DailyCounter GAME_STARTS{"KEY_LAST_GAME_START_DAY", "KEY_GAME_START_TIMES_TODAY", 2024};

const PlayerInfo& Player() { return *Me::Instance().Player; }

// For reports that make no sense outside a journey; ReportGameStart asks for the stage directly,
// because having none is normal there.
StagePtr CurrentStage() {
    StagePtr stage = Me::Instance().GetCurStage();
    if (!stage) throw Error("There is no journey to report on");
    return stage;
}

/// Single precision is part of the report's definition: it blurs midnight by about two minutes.
int UnixDay(int64_t milliseconds) { return FloorToInt(static_cast<float>(milliseconds) / TimeUtils::DAY2MS); }

// The day's event, where there is one, decides the day; the journey's own counter is only the
// fallback.
int CurrentDay() {
    const StageManager& journey = StageManager::Instance();
    const auto* event = journey.GetCurrentDayEvent();
    return event ? event->Days : journey.CurrentDay;
}

// Without a name this is a JSON null, so the key is still sent.
ReportParams FormationName() {
    return Player().lastFormationName ? ReportParams(*Player().lastFormationName) : nullptr;
}

// Both a weapon and armor must be present, since their values are read without a check.
ReportParams ReportPlayerInfo() {
    const EquipmentInfo& weapon = *Player().weapon->Value();
    return {{"weaponId", weapon.configId},
            {"armorId", Player().armor->Value()->configId},
            {"weaponSkillId", weapon.skillId}};
}

ReportParams ReportPartnerInfo(const GroupInfo& group) { return {{"groupId", group.configId}, {"level", group.level}}; }

ReportParams ReportPartnerInfos() {
    // Made an array from the start, so that a player without groups sends an empty list and not
    // null.
    ReportParams groups = ReportParams::array();
    for (const GroupPtr& group : *Player().partnerGroups) groups.push_back(ReportPartnerInfo(*group));
    return groups;
}

ReportParams ReportBattlePartnerInfo(const CardInfo& card) {
    ReportParams relicIds;  // null until the first one
    for (const ItemPtr& relic : *card.cardItems) relicIds.push_back(relic->configId);
    return {{"roleId", card.configId}, {"relicIds", relicIds}};
}

ReportParams ReportBattlePartnerInfos() {
    ReportParams cards = ReportParams::array();
    // Only the first lineup is reported. An id that finds no partner card is left out, so the list
    // can be shorter than the lineup.
    for (const LineupCardPtr& entry : *At(Player().lineups.value(), 0)->cards) {
        if (const CardPtr card = Me::Instance().GetCard(entry->id, CardInfo::TYPE_PARTNER, true)) {
            cards.push_back(ReportBattlePartnerInfo(*card));
        }
    }
    return cards;
}

// The pairs become one JSON object: item 7 with amount 3 gives itemId 7 and amount 3 as its two
// keys.
ReportParams ReportBattleGainItemInfo(int itemId, int64_t amount) { return {{"itemId", itemId}, {"amount", amount}}; }

ReportParams ReportBattleGainItemInfos() {
    ReportParams items = ReportParams::array();
    for (const EquipmentPtr& piece : *Player().backpckDropEquipments->items) {
        items.push_back(ReportBattleGainItemInfo(piece->configId, piece->count));
    }
    // Widened before adding, so that two large amounts cannot overflow an int. The coins entry is
    // added even when the sum is 0, and comes last, with the resource type's number as its item
    // id.
    const int64_t coins = int64_t{Player().dropCoin->Value()} + Me::Instance().CurrencyAsCoins();
    items.push_back(ReportBattleGainItemInfo(static_cast<int>(PropertyResourceType::Coin), coins));
    return items;
}

/// How the two reports on a fight begin.
ReportParams FightProgress() {
    // Needs a current stage, or it throws, and a battle stage to take the difficulty from. The
    // play times are those of this stage at this difficulty.
    const int stageId = CurrentStage()->configId;
    const auto difficulty = static_cast<int>(BattleStage::Current()->StageFactor().difficulty);
    return {{"stageId", stageId},
            {"difficulty", difficulty},
            {"days", CurrentDay()},
            {"playTimes", Player().GetPlayTimesWithDifficulty(stageId, difficulty)},
            {"fruitNum_v1", Player().currency->Value()}};
}

void AppendTeam(ReportParams& params) {
    params["playerInfo_v3"] = ReportPlayerInfo();
    params["partnerInfos_v3"] = ReportPartnerInfos();
}

void AppendTeamAndGains(ReportParams& params) {
    AppendTeam(params);
    params["battlePartnerInfos_v3"] = ReportBattlePartnerInfos();
    params["gainItemInfos_v3"] = ReportBattleGainItemInfos();
}

}  // namespace

void SdkWrapper::ReportOpenApp() {
    // Subtracts day numbers, not hours: a first login late on day 20000 and an opening early on
    // day 20002 give 2, though fewer than 48 hours have passed.
    const int days = UnixDay(TimeUtils::CurDateTimeUnix()) - UnixDay(Player().firstLoginDateTimeMilliSeconds);
    // Building the report is what counts the opening, so this should run once for each one.
    const ReportParams params{{"times", OPENINGS.Increment()}, {"days", days}};
    ReportEventShuShu("Open_App", &params);
}

void SdkWrapper::ReportGameStart() {
    const StagePtr stage = Me::Instance().GetCurStage();
    const ReportParams params{
        {"times", GAME_STARTS.Increment()},
        {"stageId", stage ? stage->configId : GameDefine::DefaultStageId},
        {"difficultyUnlocked", stage ? stage->UnlockDifficulty() : GameDefine::DefaultStageDifficulty}};
    ReportEventShuShu("Game_Start", &params);
}

void SdkWrapper::ReportJourneyStart() {
    const StagePtr stage = CurrentStage();
    ReportParams params{{"stageId", stage->configId}, {"difficultyUnlocked", stage->CurrentDifficulty()}};
    AppendTeam(params);
    ReportEventShuShu("Journey_Start", &params);
}

void SdkWrapper::ReportFirstFinishStage() {
    ReportParams params = FightProgress();
    AppendTeamAndGains(params);
    ReportEventShuShu("First_Finish_Stage", &params);
}

// Sends what ReportFirstFinishStage sends, with the formation and the result added.
void SdkWrapper::ReportJourneyOver(bool isWin) {
    ReportParams params = FightProgress();
    params["formationName"] = FormationName();
    params["isWin"] = isWin;
    AppendTeamAndGains(params);
    ReportEventShuShu("Journey_Over", &params);
}

void SdkWrapper::ReportPartnerDie(int64_t diePartnerId, int killerId) {
    // The dead partner's card must still be found at this point, or nothing is sent.
    const CardPtr card = Me::Instance().GetCard(diePartnerId, CardInfo::TYPE_PARTNER, false);
    if (!card) return;
    const ReportParams params{{"battlePartnerInfo_v3", ReportBattlePartnerInfo(*card)},
                              {"killerId", killerId},
                              {"days", CurrentDay()},
                              {"formationName", FormationName()}};
    ReportEventShuShu("Partner_Die", &params);
}

// The count sent is the sum of all group levels, not a tally of upgrades: groups at levels 3 and 5
// send 8.
void SdkWrapper::ReportPartnerUpgrade() {
    int64_t levels = 0;
    for (const GroupPtr& group : *Player().partnerGroups) levels += group->level;
    const ReportParams params{{"times", levels}};
    ReportEventShuShu("Partner_Upgrade", &params);
}

void SdkWrapper::ReportCloseApp() {
    // A start-up that failed half way leaves a record without its counters.
    const PlayerInfo* player = Me::TryGetPlayer();
    // The energy counter stands for the others: the coins below are read without a check of their
    // own.
    if (!player || !player->energy) return;
    const ReportParams params{{"process", ToText(_viewType)},
                              {"powerNum", player->energy->Value()},
                              {"coinNum", player->coin->Value()},
                              {"totalGameTime", player->totalGameTime},
                              {"totalBattleTime", player->totalBattleTime}};
    ReportEventShuShu("Close_App", &params);
}

}  // namespace hx
