/*
 * Keeps the game's time as one Unix timestamp plus elapsed uptime, and formats or compares times.
 * `SetServerTimeInfo` stores the timestamp, the uptime at that moment and the zone in an engine
 * service, which later reads share. `CurDateTimeUnix` adds the uptime gained since, and
 * `GetDateTime` shifts the result into the zone for `CurDateTime` and the two comparisons.
 * Fetching a timestamp is separate: `GetTimeStampAsync` only returns a number, and the clock
 * changes only through `SetServerTimeInfo`.
 */
#include "app/util/time_utils.h"

#include <nlohmann/json.hpp>

#include "app/base/logging/log_manager.h"
#include "app/util/http.h"
#include "build_settings.h"
#include "engine/core/text_utils.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

namespace chrono = std::chrono;

const ILog& LOG = LogManager::GetLogger<TimeUtils>();

constexpr std::string_view TIME_ENDPOINT = "/checktime?otype=json";
constexpr chrono::seconds REQUEST_TIMEOUT{3};

/// The moment at which the clock was set. It lasts as long as the engine, whose steady clock it refers to.
struct Synchronisation final : EngineService {
    // Only `CurDateTime` checks this. `CurDateTimeUnix` before the clock is set gives the bare
    // uptime, since both stored times are still 0.
    bool isSet = false;
    /// Unix milliseconds.
    int64_t startTime = 0;
    // Uptime in milliseconds when `startTime` was stored; the two are only meaningful as a pair.
    int64_t localStartTimestamp = 0;
    chrono::hours timeZone{};
};

Synchronisation& Clock() { return Engine::Service<Synchronisation>(); }

/// Halves go to the even second.
int64_t DeviceSeconds() {
    return chrono::round<chrono::seconds>(Engine::Current().GetPlatform().UtcNow().time_since_epoch()).count();
}

void LogError(std::string_view message) {
    if (LOG.IsErrorEnabled()) LOG.Error(message);
}

std::optional<int64_t> ReadTimestamp(const std::string& body) {
    if (LOG.IsDebugEnabled()) LOG.Debug("now: " + body);

    // The field may be a number or a string: `dump` turns 1700 into the text "1700", so one parse
    // serves both. A missing field becomes null, whose dump is the non-empty text "null", hence
    // the separate null check below.
    const nlohmann::json field = nlohmann::json::parse(TimeUtils::ExtractJson(body)).value("t", nlohmann::json());
    const std::string text = field.is_string() ? field.get<std::string>() : field.dump();
    if (field.is_null() || text.empty()) {
        LogError("Failed to parse JSON response.");
        return std::nullopt;
    }

    const std::optional<int64_t> timestamp = ParseLong(text);
    if (!timestamp) LogError("Failed to parse timestamp.");
    if (timestamp && LOG.IsDebugEnabled()) LOG.DebugFormat("Timestamp: {0}", *timestamp);
    return timestamp;
}

}  // namespace

void TimeUtils::SetServerTimeInfo(int64_t unixTimestamp, int timeZoneRawOffset) {
    Synchronisation& clock = Clock();
    clock.isSet = true;
    clock.startTime = chrono::milliseconds(chrono::seconds(unixTimestamp)).count();
    clock.localStartTimestamp = NowTimestamp();
    clock.timeZone = chrono::hours(timeZoneRawOffset);
}

DateTime TimeUtils::CurDateTime() {
    if (!Clock().isSet) {
        constexpr const char* MESSAGE = "need SetServerTimeInfo before used";
        LogError(MESSAGE);
        throw Error(MESSAGE);
    }
    return GetDateTime(CurDateTimeUnix());
}

// With a start of 1,000,000 ms stored at uptime 5,000, an uptime of 8,000 gives 1,003,000.
int64_t TimeUtils::CurDateTimeUnix() { return Clock().startTime + NowTimestamp() - Clock().localStartTimestamp; }

int64_t TimeUtils::NowTimestamp() {
    return chrono::duration_cast<chrono::milliseconds>(Engine::Current().GetPlatform().Uptime()).count();
}

DateTime TimeUtils::GetDateTime(int64_t milliseconds) {
    return UnixBaseDateTime + chrono::milliseconds(milliseconds) + Clock().timeZone;
}

int64_t TimeUtils::ConvertToUnixTimestamp(DateTime dateTime) {
    // Flooring keeps times before the base consistent: -1.5 s becomes -2, where truncation would
    // give -1.
    return chrono::floor<chrono::seconds>(dateTime - UnixBaseDateTime).count();
}

bool TimeUtils::IsNextDay(DateTime recordedTime) {
    // Compares calendar days, not elapsed time: 23:59 recorded and 00:01 now is already the next
    // day. `recordedTime` must be in the game's time zone, as `CurDateTime` is.
    return chrono::floor<chrono::days>(CurDateTime()) > chrono::floor<chrono::days>(recordedTime);
}

bool TimeUtils::IsMoreThanMinutesAgo(DateTime recordedTime, int minutes) {
    // Strict, so a record exactly `minutes` old does not count yet.
    return CurDateTime() - recordedTime > chrono::minutes(minutes);
}

std::string TimeUtils::TimeMSFormat(int64_t milliseconds) {
    // 3,725,000 ms is 1 h 2 min 5 s and gives "02:05". The split works on the absolute value, so a
    // negative time loses its sign.
    const chrono::hh_mm_ss parts{chrono::milliseconds(milliseconds)};
    return Format("{0:D2}:{1:D2}", parts.minutes().count(), parts.seconds().count());
}

std::string TimeUtils::FormatHMS(int hour, int minute, int second) {
    return Format("{0:D2}:{1:D2}:{2:D2}", std::max(hour, 0), std::max(minute, 0), std::max(second, 0));
}

std::string TimeUtils::FormatTotalSeconds(int hour, int minute, int second) {
    return std::to_string((chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).count());
}

std::string TimeUtils::FormatTime(TimeSpan timeSpan) {
    // The remainder comes first because `hh_mm_ss` does not wrap its hours: 25 hours would
    // otherwise print as 25 instead of 01.
    const chrono::hh_mm_ss parts{timeSpan % chrono::days(1)};
    return Format("{0:D2}:{1:D2}:{2:D2}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

Task<int64_t> TimeUtils::GetTimeStampAsync(bool useApi) {
    if (!useApi || build_settings::TIME_SERVER.empty()) co_return DeviceSeconds();
    co_return co_await RequestTimeStamp(std::string(build_settings::TIME_SERVER));
}

// `server` is taken by value so that the coroutine's frame owns the text while it is suspended.
Task<int64_t> TimeUtils::RequestTimeStamp(std::string server) {
    // Read before the request, so after a timeout this value is older than the moment of return by
    // the time spent waiting.
    const int64_t fallback = DeviceSeconds();
    try {
        const std::string body = co_await HttpGet(server + std::string(TIME_ENDPOINT), REQUEST_TIMEOUT);
        co_return ReadTimestamp(body).value_or(fallback);
    } catch (const HttpError& error) {
        if (!error.isTimeout) LogError(error.what());
        if (error.isTimeout && LOG.IsErrorEnabled()) LOG.Error("Request timed out or was canceled.", error);
    }
    co_return fallback;
}

std::string TimeUtils::ExtractJson(std::string_view input) {
    const size_t first = input.find('{');
    const size_t last = input.rfind('}');
    // This also covers a missing "{": `find` then gives `npos`, the largest value, which is never
    // below `last`.
    if (last == std::string_view::npos || first >= last) throw Error("Invalid JSON string format.");
    return std::string(input.substr(first, last - first + 1));
}

}  // namespace hx
