/*
 * Runs the packer from the command line. The options are parsed into one struct, then all steps
 * run over the content and their mistakes go to stderr. Mistakes end the run with a failure before
 * a package or a sheet is written, unless it was told to keep going. After that come the package
 * and the contact sheets that were asked for, and a line of totals.
 */
#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <cairo.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "battle/base/battle_world.h"
#include "engine/ecs/world.h"
#include "engine/platform/simulated_platform.h"
#include "engine/scene/engine.h"
#include "packer/pipeline/packing.h"
#include "packer/sheets/art_sheet.h"
#include "packer/sheets/skeleton_sheet.h"
#include "packer/sheets/template_sheet.h"

namespace {

using namespace hx;

// The values here are the defaults, and the help text shows some of them. An empty output,
// skeletons, art or templates means that this part of the work is left out.
struct Options {
    std::string content = "content";
    std::string output;
    std::string cache = "build/pack-cache";
    bool keepGoing = false;
    std::string sheet = "sheet.png";
    std::string skeletons;
    std::vector<std::string> clips;
    std::string skin;
    std::string art;
    std::string templates;
    float seconds = 0.3f;
    float units = 5;
};

void ShowStep(std::string_view step) {
    fmt::print(" {}", step);
    // The step's name has no line break after it, so without the flush a terminal might show it
    // only when the whole line is done.
    std::fflush(stdout);
}

int Pack(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    // The engine is given the platform, so the platform is declared first and thereby destroyed
    // last.
    SimulatedPlatform platform;
    const Engine engine(platform);
    // The tables are checked by the game's own loaders, which fill the armour tables of the battle's world. Nothing
    // else of the fight runs here, so its other records are not made.
    BattleWorldLink::Link(World::Default());
    PackContext context(options.content, options.cache);

    fmt::print("Packing:");
    RunPackSteps(context, ShowStep);
    fmt::print("\n");

    const std::vector<std::string> mistakes = context.Mistakes();
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    // With --keep-going the mistakes are still printed and counted, but the run goes on and ends
    // in success.
    if (!mistakes.empty() && !options.keepGoing) return EXIT_FAILURE;

    if (!options.output.empty()) WritePackage(context, options.output);
    if (!options.skeletons.empty())
        DrawSkeletonSheet(options.skeletons, options.clips, options.skin).SavePng(options.sheet);
    // The sprites come from the default package, which RunPackSteps has filled by now.
    if (!options.art.empty()) DrawArtSheet(options.art).SavePng(options.sheet);
    if (!options.templates.empty()) {
        DrawTemplateSheet(options.templates, options.seconds, options.units).SavePng(options.sheet);
    }
    // The labels of a sheet leave their font in the drawing library's caches. Letting it go here keeps the leak
    // checker to our own memory.
    cairo_debug_reset_static_data();
    // Cairo's font caches hold on to fontconfig's objects, so cairo has to let go of them before
    // fontconfig shuts down.
    FcFini();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("{} assets, {} mistakes, {:.1f} s\n", context.Assets().size(), mistakes.size(), elapsed.count());
    return EXIT_SUCCESS;
}

}  // namespace

// The try block is the whole body of main, so an exception from any step below, such as a missing
// content folder, ends as a message and a failure code.
int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Checks Hexmarch's content and packs it for the game.");
    commandLine.add_option("--content", options.content, "The folder of the sources")->capture_default_str();
    commandLine.add_option("--output", options.output, "The folder of the package; without it, only check");
    commandLine.add_option("--cache", options.cache, "Where converted sources are kept")->capture_default_str();
    commandLine.add_flag("--keep-going", options.keepGoing, "Report mistakes but go on, for work in progress");
    commandLine.add_option("--sheet", options.sheet, "Where a contact sheet is saved")->capture_default_str();
    commandLine.add_option("--skeletons", options.skeletons, "Draw a contact sheet of this skeleton or folder");
    commandLine.add_option("--clips", options.clips, "Show poses of the clips whose names begin so");
    commandLine.add_option("--skin", options.skin, "The skin for those poses");
    commandLine.add_option("--art", options.art, "Draw a contact sheet of the art under a path, as in UI/Kit");
    commandLine.add_option("--templates", options.templates, "Draw a contact sheet of the templates under a path");
    commandLine.add_option("--seconds", options.seconds, "How long each template runs first")->capture_default_str();
    commandLine.add_option("--units", options.units, "The width of the world shown around each")->capture_default_str();
    // This macro returns from main by itself when the arguments are wrong or only help was asked
    // for, so Pack runs only after a successful parse.
    CLI11_PARSE(commandLine, argc, argv);
    return Pack(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "hexmarch-pack: {}\n", error.what());
    return EXIT_FAILURE;
}
