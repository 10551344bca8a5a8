/*
 * Expands the two schedules of a battle event into one list of waves ordered by time. Each entry
 * becomes a first wave plus its repeats, which end at the next entry of its own schedule or at the
 * battle's maximum duration, so the constant table must be loaded before the first call. The
 * sorted result stays in the row, and callers get a copy whose names still point into the row's
 * strings.
 */
#include "config/journey/battle_event_template.h"

#include <algorithm>

#include "config/constant_template.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {
namespace {

constexpr size_t MAX_FORMATION_NAME_BYTES = 29;
// Lets the last entry of a schedule repeat until the battle duration stops it, as long as that is
// shorter.
constexpr float AFTER_LAST_ENTRY = 9999;

/// The start time of the entry after `entry`, which is an element of `schedule`.
template <class Entry>
float NextStartTime(const std::vector<Entry>& schedule, const Entry& entry, double Entry::*startTime) {
    // Compares addresses, so `entry` must be a reference into `schedule`. A copy would never match
    // the last element, and the step to its neighbour would read outside the vector.
    return &entry == &schedule.back() ? AFTER_LAST_ENTRY : static_cast<float>((&entry + 1)->*startTime);
}

}  // namespace

void BattleEventTemplate::DropLimit_::Describe(Fields& fields) {
    fields("DropId", DropId);
    fields("LimitNum", LimitNum);
}

void BattleEventTemplate::RefreshConfig1_::Describe(Fields& fields) {
    fields("StartTime1", StartTime1);
    fields("FormationName1", FormationName1);
    fields("Interval1", Interval1);
    fields("DropScissorProb1", DropScissorProb1);
}

void BattleEventTemplate::RefreshConfig2_::Describe(Fields& fields) {
    fields("StartTime2", StartTime2);
    fields("FormationName2", FormationName2);
    fields("Interval2", Interval2);
    fields("DropScissorProb2", DropScissorProb2);
}

void BattleEventTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("DropLimits", DropLimits);
    fields("RescueRefreshAmount", RescueRefreshAmount);
    fields("RescueRefreshInterval", RescueRefreshInterval);
    fields("RecueRefreshDistances", RecueRefreshDistances);
    fields("ExpectScissors", ExpectScissors);
    fields("RefreshConfig1s", RefreshConfig1s);
    fields("RefreshConfig2s", RefreshConfig2s);
}

RefreshMonsterList BattleEventTemplateExt::GetRefreshDatas() {
    // Empty means not built yet. The waves are gathered in a local list first, so a throw midway
    // leaves this one empty and the next call starts over.
    if (_refreshDatas.empty()) {
        std::vector<RefreshMonsterData> waves;
        for (const RefreshConfig1_& entry : RefreshConfig1s) {
            AddRefreshByConfig(
                waves,
                {static_cast<float>(entry.StartTime1), GetFormationName(entry.FormationName1), entry.DropScissorProb1},
                static_cast<float>(entry.Interval1),
                NextStartTime(RefreshConfig1s, entry, &RefreshConfig1_::StartTime1));
        }
        for (const RefreshConfig2_& entry : RefreshConfig2s) {
            AddRefreshByConfig(
                waves,
                {static_cast<float>(entry.StartTime2), GetFormationName(entry.FormationName2), entry.DropScissorProb2},
                static_cast<float>(entry.Interval2),
                NextStartTime(RefreshConfig2s, entry, &RefreshConfig2_::StartTime2));
        }
        // Stable, so waves due at the same time keep the order in which they were added: those of
        // the first schedule come before those of the second.
        std::ranges::stable_sort(waves, {}, &RefreshMonsterData::refreshTime);
        _refreshDatas = std::move(waves);
    }

    RefreshMonsterList schedule;
    for (const RefreshMonsterData& wave : _refreshDatas) schedule.push_back(wave);
    return schedule;
}

std::string_view BattleEventTemplateExt::GetFormationName(const std::string& formationName) const {
    if (formationName.size() > MAX_FORMATION_NAME_BYTES) {
        throw Error("BattleEvent {0}: the formation name {1} is longer than {2} bytes", Id, formationName,
                    MAX_FORMATION_NAME_BYTES);
    }
    // The view refers to the argument's own characters, so the argument must be the row's string
    // and not a temporary.
    return formationName;
}

void BattleEventTemplateExt::AddRefreshByConfig(std::vector<RefreshMonsterData>& waves, RefreshMonsterData wave,
                                                float interval, float nextStartTime) const {
    const auto battleMaxDuration = static_cast<float>(ConstantTemplateManager::Template().BattleMaxDuration);
    // Without this flag an interval of 0 would leave the time unchanged and add the same wave
    // until the limit throws.
    wave.canRepeatRefresh = interval > 0;
    // The first wave is added whatever its start time; the bounds apply to repeats only.
    do {
        // `waves` holds both schedules, so they share the limit: the 93rd wave still fits and the
        // 94th throws.
        if (waves.size() == RefreshMonsterList::CAPACITY)
            throw Error("BattleEvent {0}: more than {1} waves", Id, waves.size());
        waves.push_back(wave);
        // From a start of 10 with interval 5 and the next entry at 25, waves fall at 10, 15 and
        // 20; 25 belongs to the next entry.
        wave.refreshTime += interval;
    } while (wave.canRepeatRefresh && wave.refreshTime < nextStartTime && wave.refreshTime < battleMaxDuration);
}

}  // namespace hx
