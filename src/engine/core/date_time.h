#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace hx {

/// A length of time in steps of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A moment on the calendar, counted from 1970. It carries no time zone.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

/// A moment as a calendar and a clock show it.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    TimeSpan fraction{};
};

CalendarTime ToCalendar(DateTime time);
DateTime FromCalendar(const CalendarTime& calendar);

/// Replaces runs of y, M, d, H, m, s and f in the pattern, as in "yyyy-MM-dd HH:mm:ss.fff".
std::string FormatDate(DateTime time, std::string_view pattern);

}  // namespace hx
