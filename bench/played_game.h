#pragma once

#include <chrono>
#include <ctime>
#include <string>

#include "driver/game_driver.h"

namespace hx {

/// Keeps the game's chatter out of the table of results; errors still show.
void ShowOnlyErrors();

/// Plays the commands of a play script, one a line.
void Play(GameDriver& game, const std::string& commands);

/// Wall time since it was made or last restarted.
class Stopwatch {
public:
    void Restart() { _start = std::chrono::steady_clock::now(); }
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The processor time that the calling thread has spent since it was made or last restarted. Unlike wall time, it
/// leaves out waiting: for the drawing threads of a software driver, say, or for a machine shared with other work.
class ThreadStopwatch {
public:
    void Restart() { _start = Now(); }
    double Seconds() const { return Now() - _start; }

private:
    static double Now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    double _start = Now();
};

}  // namespace hx
