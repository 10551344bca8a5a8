/*
 * Restores energy over time from two stored moments: when the bar will be full and when the next
 * point is due. At start the saved full time is turned back into an energy value, and from then on
 * a check each second grants a point once its moment has come. AddEnergyRecoverTime moves both
 * moments when energy changes, and clears them when a gain fills the bar. An unset full time means
 * that no recovery is running.
 */
#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "app/util/time_utils.h"
#include "app/util/timer_manager.h"
#include "config/constant_template.h"
#include "player/me.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<Me>();

constexpr float CHECK_INTERVAL_SECONDS = 1;

int EnergyLimit() { return ConstantTemplateManager::Template().PowerLimit; }

/// Points short of the limit; negative above it. Energy is never below 0, even if a save says so.
int MissingEnergy(int energy) { return EnergyLimit() - std::max(energy, 0); }

/// The time in which that many points recover.
std::chrono::seconds TimeFor(int64_t points) {
    return std::chrono::seconds(ConstantTemplateManager::Template().PowerRecoverTime * points);
}

/// Whole seconds from now, cut toward zero; 0 for no time.
int SecondsUntil(const std::optional<DateTime>& time) {
    // A past moment gives a negative number, and one less than a second away gives 0 just like an
    // unset time. Callers therefore test for at least 1 or at most 0.
    return time ? ToInt(std::chrono::duration<double>(*time - TimeUtils::CurDateTime()).count()) : 0;
}

}  // namespace

// Offline recovery comes first so that the check starts from up-to-date moments. The check reaches
// the player through Instance() and does nothing while there is none.
void Me::OnTiming() {
    OfflineEnergyRecover();
    const auto check = [] {
        if (TryGetPlayer()) Instance().OnEnergyRecoverProcessor();
    };
    TimerManager::Instance().StartTimerRealTime(check, CHECK_INTERVAL_SECONDS, TimerManager::FOREVER);
}

void Me::OfflineEnergyRecover() {
    std::optional<DateTime>& full = Player->RecoverEnergyFullDateTime;
    if (!full) return;

    const int missing = MissingEnergy(Player->energy->Value());
    // The full moment passed while the player was away, so the whole shortfall is granted at once.
    if (TimeUtils::CurDateTime() > *full) {
        AddResourceValue(PropertyResourceType::Energy, missing);
        full.reset();
        Save();
        return;
    }

    int remain = GetEnergyRemainRecoverFullTime();
    if (missing <= 0 || remain <= 0) return;
    // A save from a clock that has since been set back puts the full bar further off than the missing points take.
    // The bar is then full that long from now, so the saved energy is kept instead of lost.
    if (const std::chrono::seconds longest = TimeFor(missing); std::chrono::seconds(remain) > longest) {
        full = TimeUtils::CurDateTime() + longest;
        // remain has to follow the new full time, because the energy below is worked out from it.
        remain = ToInt(static_cast<double>(longest.count()));
    }

    // Rounded up, since a point still in progress is not yet earned. At 300 seconds a point and
    // 700 seconds left, 3 points are missing, so a limit of 100 gives 97.
    const int stillMissing = CeilToInt(static_cast<float>(remain) / static_cast<float>(TimeFor(1).count()));
    Player->energy->SetValue(std::max(0, EnergyLimit() - stillMissing));
    LOG.InfoFormat("登录时体力恢复到 {0}", Player->energy->Value());
    RecalculateNextRecoverEnergyTime();
}

// Grants at most one point a call, and none at or above the limit even if a due moment is still
// stored.
void Me::OnEnergyRecoverProcessor() {
    const std::optional<DateTime>& next = Player->RecoverEnergyNextDateTime;
    if (!next || TimeUtils::CurDateTime() < *next || Player->energy->Value() >= EnergyLimit()) return;

    AddResourceValue(PropertyResourceType::Energy, 1);
    LOG.InfoFormat("触发体力回复 回复后: {0}", Player->energy->Value());
}

void Me::AddEnergyRecoverTime(int oldValue, int newValue, int energyChangePoint) {
    std::optional<DateTime>& full = Player->RecoverEnergyFullDateTime;
    std::optional<DateTime>& next = Player->RecoverEnergyNextDateTime;
    const int missing = MissingEnergy(newValue);
    if (energyChangePoint >= 1 && missing <= 0) {
        full.reset();
        next.reset();
        Save();
        return;
    }
    // Energy spent from above the limit may still leave more than the limit, and then nothing has
    // to recover.
    if (missing < 0) return;

    const DateTime now = TimeUtils::CurDateTime();
    const DateTime afterAllMissing = now + TimeFor(missing);
    // Negative when energy is spent, so subtracting it moves the full time later. At 300 seconds a
    // point, spending 2 with 700 seconds left gives 1300.
    const std::chrono::seconds shift = TimeFor(energyChangePoint);
    // Spending from a full bar must not build on a moment left over from an earlier recovery.
    const bool startsAfresh = energyChangePoint < 0 && oldValue >= EnergyLimit();

    if (const int remain = GetEnergyRemainRecoverFullTime(); remain >= 1) {
        full = now + std::chrono::seconds(remain) - shift;
    } else {
        full = full && !startsAfresh ? *full - shift : afterAllMissing;
    }
    if (GetEnergyRemainRecoverTime() <= 0) next = next && !startsAfresh ? *next + shift : afterAllMissing;

    // Both moments are set by now, whichever branches ran, so they can be dereferenced.
    LOG.InfoFormat("下次体力满时间: {0}, 体力恢复1点时间: {1}", *full, *next);
    Save();
}

// Counts back from the full time by the points that follow the next one. With 3 missing, 300
// seconds each and the bar full in 700, the next point is due in 100.
void Me::RecalculateNextRecoverEnergyTime() {
    if (!Player->RecoverEnergyFullDateTime) return;
    const int missingAfterNext = MissingEnergy(Player->energy->Value()) - 1;
    Player->RecoverEnergyNextDateTime = *Player->RecoverEnergyFullDateTime - TimeFor(missingAfterNext);
}

int Me::GetEnergyRemainRecoverFullTime() const { return SecondsUntil(Player->RecoverEnergyFullDateTime); }

int Me::GetEnergyRemainRecoverTime() const { return SecondsUntil(Player->RecoverEnergyNextDateTime); }

// The sign is turned round: 40 seconds still to wait gives -40.
int Me::GetNextEnergyRecoverTimeRemain() const { return ToInt(-static_cast<double>(GetEnergyRemainRecoverTime())); }

}  // namespace hx
