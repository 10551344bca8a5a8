#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace hx {

/// The game's clock: one timestamp taken at start-up, plus the time that has passed since. Setting the device's clock
/// while the game runs therefore gains the player nothing.
class TimeUtils {
public:
    static constexpr float S2MS = 1000;
    static constexpr float MS2S = 0.001f;
    static constexpr int H2M = 60;
    static constexpr int64_t H2MS = 3'600'000;
    static constexpr float DAY2MS = 86'400'000;
    static constexpr DateTime UnixBaseDateTime{};

    /// Sets the clock from Unix seconds and a time zone in hours.
    static void SetServerTimeInfo(int64_t unixTimestamp, int timeZoneRawOffset);
    /// The wall clock of the game's time zone. Throws until the clock is set.
    static DateTime CurDateTime();
    /// Unix time in milliseconds.
    static int64_t CurDateTimeUnix();
    /// Milliseconds on the device's steady clock.
    static int64_t NowTimestamp();

    /// The wall clock of the game's time zone at a Unix time in milliseconds.
    static DateTime GetDateTime(int64_t milliseconds);
    /// Whole seconds; the date counts as UTC.
    static int64_t ConvertToUnixTimestamp(DateTime dateTime);
    /// Whether today's date lies after that of `recordedTime`.
    static bool IsNextDay(DateTime recordedTime);
    static bool IsMoreThanMinutesAgo(DateTime recordedTime, int minutes);

    /// "mm:ss"; whole hours are dropped.
    static std::string TimeMSFormat(int64_t milliseconds);
    /// "hh:mm:ss", with negative values as 0.
    static std::string FormatHMS(int hour, int minute, int second);
    static std::string FormatTotalSeconds(int hour, int minute, int second);
    /// "hh:mm:ss"; whole days are dropped.
    static std::string FormatTime(TimeSpan timeSpan);

    /// Unix seconds from the device, or with `useApi` from the build's time server.
    static Task<int64_t> GetTimeStampAsync(bool useApi);
    /// Asks a time server, given as scheme and host. Without a usable answer it logs why and takes the device's time.
    static Task<int64_t> RequestTimeStamp(std::string server);
    /// From the first "{" to the last "}". Throws when there is no such stretch.
    static std::string ExtractJson(std::string_view input);
};

}  // namespace hx
