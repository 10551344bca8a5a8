#pragma once

#include <istream>
#include <string>

#include "driver/game_driver.h"

namespace hx {

/// Plays a script, one command a line; tests/play/README.md lists them. A failure throws an error that names its line.
void RunScript(GameDriver& game, std::istream& script, const std::string& scriptName);

}  // namespace hx
