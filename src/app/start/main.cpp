#include <cstdio>
#include <filesystem>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/start/game.h"
#include "engine/assets/bundle.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log_file.h"
#include "engine/core/text_utils.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/program_folder.h"
#include "engine/scene/engine.h"

namespace {

using namespace hx;

/// In the data folder, where a player who reports a fault can find it.
constexpr const char* LOG_FILE = "hexmarch.log";

Int2 ParseWindowSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const Int2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LONGEST_SURFACE_SIDE) {
        throw Error("--size takes a width and a height, such as 540x1080, not \"{0}\"", text);
    }
    return size;
}

/// Said before a window opens, and in plainer words than a failed read would use.
void RequirePackage() {
    if (!std::filesystem::exists(PackageBesideProgram() / MANIFEST_FILE)) {
        throw Error("The game's content is missing: there is no package at {0}", PackageBesideProgram().string());
    }
}

/// Made here, because a save that cannot be written would otherwise be lost without a word at the end of the day.
void RequireDataFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || !std::filesystem::is_directory(folder)) {
        throw Error("Cannot save the game in {0}: {1}", folder.string(),
                    failure ? failure.message() : "it is no folder");
    }
}

int Play(const DesktopSettings& settings, GameOptions options) {
    RequirePackage();
    DesktopPlatform platform(settings);
    RequireDataFolder(platform.DataFolder());
    // Before the log, which a second game would otherwise take over too.
    const FolderLock oneGame(platform.DataFolder());
    const LogFile log(platform.DataFolder() / LOG_FILE);
    Engine engine(platform);
    BootGame(std::move(options));
    return engine.Run();
}

/// A player who started the game from a menu sees no terminal.
int PlayOrTell(const DesktopSettings& settings, GameOptions options) try {
    return Play(settings, std::move(options));
} catch (const std::exception& error) {
    fmt::print(stderr, "hexmarch: {}\n", error.what());
    DesktopPlatform::ShowFatalError(settings.title, Format("The game cannot start. {0}", error.what()));
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    DesktopSettings settings{.title = "Hexmarch", .folderName = "hexmarch"};
    GameOptions options;
    std::string dataFolder;
    std::string size;

    CLI::App commandLine("Hexmarch: lead a band of animals through the forest, one fight a day.");
    commandLine.add_option("--data-dir", dataFolder, "Where to save (default: hexmarch in the user's data folder)")
        ->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size (default: as tall as fits)")->type_name("WxH");
    commandLine.add_flag("--developer", options.developer, "Turn on the developer tools; the ` key shows them");
    commandLine.add_option("--scene", options.firstScene, "Start in this scene, such as Main")->type_name("NAME");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp& request) {
        return commandLine.exit(request);
    }

    settings.dataFolder = dataFolder;
    if (!size.empty()) settings.windowSize = ParseWindowSize(size);
    return PlayOrTell(settings, std::move(options));
} catch (const std::exception& error) {
    fmt::print(stderr, "hexmarch: {}\n", error.what());
    return EXIT_FAILURE;
}
