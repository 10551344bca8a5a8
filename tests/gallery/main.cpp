/*
 * Opens one page of the gallery in a window, reports on standard output where its widgets lie and
 * what is done to them, and ends at Escape, when the engine quits or when the time is up. main
 * reads the command line and hands over to ShowPage, which sets up platform, engine, log and
 * package before it loads the page. A program reading the output can wait for "ready", which
 * follows the "at" lines; the sliders' values come last. The exit status is a failure if an error
 * was logged or thrown.
 */
#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/base/assets/bundle_stream.h"
#include "engine/assets/package.h"
#include "engine/assets/template_loader.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/letterbox.h"
#include "engine/scene/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "gallery/number_lists.h"
#include "packer/yaml/yaml_reader.h"

namespace {

using namespace hx;

/// Says on standard output what the widgets did, one line each, as it happens, so that whoever moves the mouse can
/// follow.
void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Output to a pipe is buffered in blocks, so without the flush a reader would get the lines
    // long after the events.
    std::fflush(stdout);
}

/// Tells where a point of the virtual screen lies in the window, in pixels from its top left corner.
Int2 InWindow(Vec2 screenPoint, Int2 windowSize) {
    const Vec2 surface = Letterbox(windowSize).ToSurface(screenPoint);
    // The surface counts y upwards and a window downwards: in a window 1080 high, a surface y of
    // 300 becomes 780.
    return {RoundToInt(surface.x), windowSize.y - RoundToInt(surface.y)};
}

int ShowPage(const std::string& page, Int2 windowSize, float seconds) {
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / "hexmarch-gallery";
    DesktopPlatform platform({.title = "Hexmarch gallery",
                              .folderName = "hexmarch-gallery",
                              .dataFolder = dataFolder,
                              .windowSize = windowSize});
    Engine engine(platform);
    int errors = 0;
    // Set before the package and the page are loaded, so that errors in loading them count towards
    // the exit status too.
    Log::SetSink([&](LogSeverity severity, std::string_view message) {
        if (severity == LogSeverity::Error) ++errors;
        if (severity != LogSeverity::Info) fmt::print(stderr, "{}: {}\n", EnumName(severity), message);
    });
    Package::SetDefault(std::make_shared<Package>(platform.PackageFolder(), FileStreamDecryption()));

    // The canvas stands alone at the root and the page goes beneath it, so that the searches below
    // start from the canvas and reach the whole page.
    const Ref<GameObject> canvas =
        GameObject::Place(LoadTemplate(ParseYaml("{rect: {}, Canvas: {}}", "canvas"), "Canvas"), nullptr);
    GameObject::Place(LoadTemplate(ParseYaml(ReadFile(page), page), "Page"), canvas->GetTransform());

    // Lives until the function returns, and so past the loop in which the widgets send their
    // events. Only widgets that exist by now are connected; one made later is not heard.
    std::vector<Connection> connections;
    for (const Ref<Button>& button : canvas->GetComponentsInChildren<Button>()) {
        // The name is copied into the handler, so it stays as it was at this moment.
        connections.push_back(button->onClick.Connect([name = button->Name()] { Say("clicked " + name); }));
    }
    for (const Ref<Toggle>& toggle : canvas->GetComponentsInChildren<Toggle>()) {
        connections.push_back(toggle->onValueChanged.Connect(
            [name = toggle->Name()](bool isOn) { Say(fmt::format("toggle {} {}", name, isOn ? "on" : "off")); }));
    }
    for (const Ref<Dropdown>& dropdown : canvas->GetComponentsInChildren<Dropdown>()) {
        connections.push_back(
            dropdown->onValueChanged.Connect([](int value) { Say(fmt::format("dropdown {}", value)); }));
    }
    const std::vector<Ref<Slider>> sliders = canvas->GetComponentsInChildren<Slider>();
    // One frame runs before the rectangles are read, so that what is reported is the state after
    // the page's first update.
    engine.RunFrame();

    for (const Ref<RectTransform>& rect : canvas->GetComponentsInChildren<RectTransform>()) {
        const Rect area = rect->ScreenRect();
        const Int2 center = InWindow(area.Center(), windowSize);
        // The name, the centre in window pixels from the top left, then width and height in the
        // same pixels.
        Say(fmt::format("at {} {} {} {} {}", rect->Name(), center.x, center.y,
                        RoundToInt(area.width * Letterbox(windowSize).Scale()),
                        RoundToInt(area.height * Letterbox(windowSize).Scale())));
    }
    Say("ready");

    // The time starts after "ready", so slow loading takes nothing from it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!engine.IsQuitting() && !Input::GetKeyDown(Key::Escape) && std::chrono::steady_clock::now() < deadline) {
        engine.RunFrame();
    }
    for (const Ref<Slider>& slider : sliders) Say(fmt::format("slider {} {:.2f}", slider->Name(), slider->Value()));
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string page;
    std::string size = "540x1080";
    float seconds = 60;
    CLI::App commandLine("Shows a page of the gallery in a window, and says what its widgets do.");
    commandLine.add_option("page", page, "The page's template")->required();
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH");
    commandLine.add_option("--seconds", seconds, "How long it stays open, unless Escape closes it first");
    // The macro returns from main by itself when the arguments are wrong or only help was asked
    // for.
    CLI11_PARSE(commandLine, argc, argv);

    int width = 0;
    int height = 0;
    // Both numbers must be read and be at least 1: "540" gives one number and "0x1080" a width of
    // 0, so both are refused. The error goes to the handler at the end of main.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
        throw Error("--size takes a width and a height, such as 540x1080, not \"{0}\"", size);
    }
    return ShowPage(page, {width, height}, seconds);
} catch (const std::exception& error) {
    fmt::print(stderr, "hexmarch-gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
