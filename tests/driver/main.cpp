/*
 * Turns the command line into DriverOptions, plays the script in a GameDriver, and reports the run
 * as one summary line and an exit code. The log sink and Drive's handler both add to errorCount,
 * and Drive returns success only if it is still zero at the end. The sink has to be set before
 * Drive builds the game, or errors during the start would go uncounted.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "driver/script.h"
#include "driver/widgets.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace {

using namespace hx;

/// Beyond this many, errors are only counted: a broken hook reports in every frame.
constexpr int MOST_ERRORS_SHOWN = 30;
/// Far more than any machine has cores; more would only starve the machine.
constexpr int MOST_THREADS = 256;

int errorCount = 0;

void CountErrors(bool isVerbose) {
    Log::SetSink([isVerbose](LogSeverity severity, std::string_view message) {
        // The severity is tested first so that only errors raise the count. Errors 1 to 30 go on
        // to be printed; the next makes 31 > 30 and returns, already counted.
        if (severity == LogSeverity::Error && ++errorCount > MOST_ERRORS_SHOWN) return;
        if (isVerbose || severity != LogSeverity::Info) fmt::print(stderr, "{}: {}\n", EnumName(severity), message);
    });
}

int Drive(const DriverOptions& options, const std::string& scriptName) {
    std::ifstream file;
    // A folder opens as an empty stream, and would play nothing and pass.
    if (scriptName != "-" && std::filesystem::is_directory(scriptName)) throw Error("{0} is a folder", scriptName);
    if (scriptName != "-") file.open(scriptName);
    if (scriptName != "-" && !file) throw Error("Cannot read {0}", scriptName);

    // Held in an optional so that the game can be quit before the summary is printed. A throw from
    // the constructor is outside the try below and goes to main, which prints no summary.
    std::optional<GameDriver> game(std::in_place, options);
    try {
        RunScript(*game, file.is_open() ? file : std::cin, scriptName);
    } catch (const std::exception& error) {
        // A failed script counts as one error and does not leave Drive, so the summary still
        // appears. The game is still alive here, which lets the widgets on screen be listed.
        ++errorCount;
        fmt::print(stderr, "{}\nOn screen:\n{}", error.what(), DescribeWidgets());
    }
    // Both values are read before the reset, which destroys the game they come from.
    const int64_t frames = game->FrameCount();
    const uint64_t hash = game->Hash();
    game.reset();  // what goes wrong while quitting counts too
    fmt::print("frames={} errors={} hash={:016x}\n", frames, errorCount, hash);
    return errorCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    std::string script;
    std::vector<int> size{options.size.x, options.size.y};
    int threads = 0;
    bool noRender = false;
    bool isVerbose = false;

    CLI::App commandLine("Plays Hexmarch from a script, off screen and as fast as it can.");
    commandLine.add_option("script", script, "The commands to play; - reads standard input")->required();
    commandLine.add_option("--data-dir", options.dataFolder, "The folder of the save; by default a fresh one");
    commandLine.add_option("--seed", options.seed, "Decides all chance")->check(CLI::NonNegativeNumber);
    commandLine.add_option("--size", size, "Of the picture, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(1, LONGEST_SURFACE_SIDE));
    commandLine.add_option("--threads", threads, "For the battle's jobs; by default one for each core")
        ->check(CLI::Range(1, MOST_THREADS));
    commandLine.add_flag("--developer", options.developer, "Turn the developer tools on");
    commandLine.add_option("--scene", options.firstScene, "Enter this scene in place of the login panel");
    commandLine.add_flag("--no-render", noRender, "Draw nothing but screenshots");
    commandLine.add_flag("--verbose", isVerbose, "Show the game's whole log");
    // On --help or a bad argument the macro returns from main, so nothing below runs.
    CLI11_PARSE(commandLine, argc, argv);

    options.size = {size[0], size[1]};
    options.drawsEveryFrame = !noRender;
    SetJobThreadCount(threads);
    CountErrors(isVerbose);
    return Drive(options, script);
} catch (const std::exception& error) {
    fmt::print(stderr, "hexmarch-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
