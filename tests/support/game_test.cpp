/*
 * Hands a script's text to the driver as a stream of lines.
 */
#include "support/game_test.h"

#include <sstream>

#include "driver/script.h"

namespace hx {

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    RunScript(game, lines, "script");
}

}  // namespace hx
