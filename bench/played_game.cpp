/*
 * Replaces the log's sink with one that prints errors alone, to stderr, and hands command text to
 * the script runner as a stream.
 */
#include "played_game.h"

#include <sstream>

#include <fmt/core.h>

#include "driver/script.h"
#include "engine/core/log.h"

namespace hx {

void ShowOnlyErrors() {
    Log::SetSink([](LogSeverity severity, std::string_view message) {
        if (severity == LogSeverity::Error) fmt::print(stderr, "Error: {}\n", message);
    });
}

void Play(GameDriver& game, const std::string& commands) {
    std::istringstream script(commands);
    RunScript(game, script, "bench");
}

}  // namespace hx
