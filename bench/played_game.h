#pragma once

#include <string>

#include "driver/game_driver.h"

namespace hx {

/// Keeps the game's chatter out of the table of results; errors still show.
void ShowOnlyErrors();

/// Plays the commands of a play script, one a line.
void Play(GameDriver& game, const std::string& commands);

}  // namespace hx
