#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "support/source_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

/// The places of the game, lowest first. A place includes its own files and those of the places before it.
/// - The app's base (singletons, asset access, logging, the shared constants and helpers) serves every place.
/// - The battle's base (its world, formula compiler, attributes, definitions and seeded generator) is what the tables
///   are built on. The app's services (events, weather, the host's bridge, sounds, texts, scene changes) stand on the
///   tables, and the player's record on them; the rest of the battle stands on the record, the UI and the tutorial's
///   guide.
/// - The screens stand on the battle, the tutorial's lessons and the developer's tools on the screens, and the
///   start-up, which composes them all, on everything.
constexpr std::array<std::string_view, 18> GAME_ORDER = {
    "engine",     "app/base",     "battle/base", "config",         "app",         "player",
    "ui",         "tutorial",     "battle/data", "battle/combat",  "battle/flow", "battle/presentation",
    "battle/hud", "battle/scene", "screens",     "tutorial/steps", "tools",       "app/start"};

/// The one pair that still leans the other way: the day's scene shows screens' views (the formation screen opens the
/// backpack, the card pack, the encounter and the revival offer; the lineup opens a card's details; the day's end
/// shows the rewards), while the screens stand on the scene's lineup.
constexpr std::pair<std::string_view, std::string_view> TIE = {"battle/scene", "screens"};

/// The packer checks the content with the game's own loaders: it stands on the tables and the battle's records, and
/// nothing of the game includes it.
constexpr std::array<std::string_view, 6> PACKER_STANDS_ON = {"engine",      "app/base", "app",
                                                              "battle/base", "config",   "battle/data"};

/// Where a source file belongs: for the engine, the folder beneath it; otherwise the longest place of the order that
/// holds it, or else its top folder.
std::string PlaceOf(std::string_view path) {
    const size_t top = path.find('/');
    if (top == std::string_view::npos) return "";
    const std::string_view folder = path.substr(0, top);
    if (folder == "engine") {
        const size_t sub = path.find('/', top + 1);
        return std::string(sub == std::string_view::npos ? folder : path.substr(0, sub));
    }
    std::string_view place = folder;
    for (const std::string_view named : GAME_ORDER) {
        const bool holds = path.size() > named.size() && path.starts_with(named) && path[named.size()] == '/';
        if (holds && named.size() > place.size()) place = named;
    }
    return std::string(place);
}

int RankOf(std::string_view place) {
    if (place.starts_with("engine")) return 0;
    const auto found = std::find(GAME_ORDER.begin(), GAME_ORDER.end(), place);
    return found == GAME_ORDER.end() ? -1 : int(found - GAME_ORDER.begin());
}

std::string_view Below(std::string_view place, std::string_view top) {
    return place.starts_with(top) && place.size() > top.size() ? place.substr(top.size() + 1) : std::string_view();
}

/// Whether a file of one place may include a file of another.
bool MayInclude(std::string_view from, std::string_view to) {
    if (from == to) return true;
    const bool fromEngine = from.starts_with("engine"), toEngine = to.starts_with("engine");
    if (fromEngine && !toEngine) return false;  // the engine knows nothing of the game
    if (fromEngine) {
        // Inside the engine, core comes first and scene next; the platform is the seam that the frame loop holds.
        const std::string_view inner = Below(from, "engine"), target = Below(to, "engine");
        if (inner == "core") return false;
        if (inner == "scene") return target == "core" || target == "platform";
        return true;
    }
    if (to == "packer") return false;
    if (from == "packer")
        return to.starts_with("engine") || std::ranges::find(PACKER_STANDS_ON, to) != PACKER_STANDS_ON.end();
    const int fromRank = RankOf(from), toRank = RankOf(to);
    if (fromRank < 0 || toRank < 0) return false;  // a folder that has no place yet
    return toRank <= fromRank || (from == TIE.first && to == TIE.second);
}

/// Every quoted include of the sources that runs outside the order, as "file -> included file". Includes of files
/// that the build generates are not in the sources and are left out.
std::set<std::string> IncludesOutOfOrder(const fs::path& sources) {
    static const std::regex INCLUDE(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string file = entry.path().lexically_relative(sources).generic_string();
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, match, INCLUDE)) continue;
            const std::string included = match[1];
            if (!fs::exists(sources / included)) continue;
            if (!MayInclude(PlaceOf(file), PlaceOf(included))) found.insert(file + " -> " + included);
        }
    }
    return found;
}

std::string Listed(const std::set<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(IncludeOrder, PlacesFollowTheMatrix) {
    struct Case {
        std::string_view from, to;
        bool allowed;
    };
    const Case cases[] = {
        {"battle/combat", "battle/data", true},
        {"battle/scene", "battle/data", true},
        {"battle/flow", "battle/combat", true},
        {"battle/data", "battle/combat", false},
        {"battle/combat", "battle/flow", false},
        {"battle/presentation", "battle/scene", false},
        {"battle/hud", "battle/scene", false},
        {"battle/flow", "config", true},
        {"screens", "player", true},
        {"player", "config", true},
        {"config", "player", false},
        {"player", "ui", false},
        {"config", "battle/base", true},
        {"config", "battle/data", false},
        {"battle/base", "config", false},
        {"battle/data", "battle/base", true},
        {"battle/base", "battle/data", false},
        {"player", "battle/base", true},
        {"player", "battle/data", false},
        {"battle/data", "player", true},
        {"ui", "battle/hud", false},
        {"battle/hud", "ui", true},
        {"ui", "tutorial", false},
        {"tutorial", "battle/data", false},
        {"battle/scene", "tutorial", true},
        {"battle/hud", "screens", false},
        {"battle/scene", "screens", true},
        {"screens", "battle/scene", true},
        {"screens", "tutorial/steps", false},
        {"tutorial/steps", "screens", true},
        {"battle/scene", "tutorial/steps", false},
        {"battle/hud", "tools", false},
        {"tools", "tutorial/steps", true},
        {"packer", "battle/data", true},
        {"packer", "player", false},
        {"config", "packer", false},
        {"app", "screens", false},
        {"app", "player", false},
        {"app", "config", true},
        {"player", "app", true},
        {"battle/data", "app", true},
        {"config", "app", false},
        {"config", "app/base", true},
        {"battle/base", "app/base", true},
        {"battle/base", "app", false},
        {"app/base", "battle/base", false},
        {"app/base", "app", false},
        {"app/start", "tools", true},
        {"tools", "app/start", false},
        {"screens", "app/start", false},
        {"packer", "app", true},
        {"packer", "app/start", false},
        {"widgets", "ui", false},
        {"engine/core", "engine/scene", false},
        {"engine/scene", "engine/core", true},
        {"engine/scene", "engine/platform", true},
        {"engine/scene", "engine/render", false},
        {"engine/ui", "engine/render", true},
        {"engine/render", "app", false},
        {"engine/render", "battle/base", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    EXPECT_EQ(PlaceOf("battle/flow/settlement/settlement_system.h"), "battle/flow");
    EXPECT_EQ(PlaceOf("battle/base/formula/expression.h"), "battle/base");
    EXPECT_EQ(PlaceOf("engine/core/ref.h"), "engine/core");
    EXPECT_EQ(PlaceOf("player/records/card_info.h"), "player");
    EXPECT_EQ(PlaceOf("tutorial/steps/guidance.cpp"), "tutorial/steps");
    EXPECT_EQ(PlaceOf("tutorial/tutorial_flow.h"), "tutorial");
    EXPECT_EQ(PlaceOf("packer/pipeline/packing.cpp"), "packer");
    EXPECT_EQ(PlaceOf("app/base/assets/asset_manager.h"), "app/base");
    EXPECT_EQ(PlaceOf("app/events/event_center.h"), "app");
    EXPECT_EQ(PlaceOf("app/start/launcher.cpp"), "app/start");
}

TEST(IncludeOrder, NoIncludeRunsOutsideTheOrder) {
    ASSERT_TRUE(fs::is_directory(SourceFolder() / "src/battle/data"));
    const std::set<std::string> found = IncludesOutOfOrder(SourceFolder() / "src");
    EXPECT_TRUE(found.empty()) << "These includes run against the order of the folders:" << Listed(found);
}

}  // namespace
}  // namespace hx
