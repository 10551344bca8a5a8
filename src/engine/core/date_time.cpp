/*
 * Splits a moment into calendar and clock parts, joins such parts into a moment again, and writes
 * a moment as text. For the text, FormatDate splits the time once, cuts the pattern into runs of
 * one repeated character and has FormatRun turn each run into digits or leave it as it is. No time
 * zone is applied.
 */
#include "engine/core/date_time.h"

#include <algorithm>

#include <fmt/core.h>

namespace hx {
namespace {

namespace chrono = std::chrono;

// The length is a least width: 2005 gives "05" for yy but "2005" for yyy.
std::string FormatRun(const CalendarTime& time, char letter, size_t length) {
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
        case 'y': return padded(length <= 2 ? time.year % 100 : time.year);
        case 'M': return padded(time.month);
        case 'd': return padded(time.day);
        case 'H': return padded(time.hour);
        case 'm': return padded(time.minute);
        case 's': return padded(time.second);
        // Cut, not rounded: 1234567 steps give "123" for fff. More than seven letters still give
        // seven digits.
        case 'f': return fmt::format("{:07}", time.fraction.count()).substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

CalendarTime ToCalendar(DateTime time) {
    // Rounds down, not towards zero, so the clock part is never negative: one step before 1970 is
    // 1969-12-31 23:59:59.9999999.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss<TimeSpan> clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .fraction = clock.subseconds()};
}

DateTime FromCalendar(const CalendarTime& calendar) {
    // A day past the month's end runs on: 30 February 2023 becomes 2 March. The month itself must
    // be from 1 to 12.
    const chrono::sys_days midnight = chrono::year(calendar.year) / calendar.month / calendar.day;
    return midnight + chrono::hours(calendar.hour) + chrono::minutes(calendar.minute) +
           chrono::seconds(calendar.second) + calendar.fraction;
}

std::string FormatDate(DateTime time, std::string_view pattern) {
    const CalendarTime calendar = ToCalendar(time);
    std::string text;
    while (!pattern.empty()) {
        const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatRun(calendar, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

}  // namespace hx
