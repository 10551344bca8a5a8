#pragma once

#include <chrono>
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

}  // namespace hx
