#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/source_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

/// The folders whose systems, jobs and behaviours reach the fight through the world that they are given.
constexpr std::string_view WORLD_READERS[] = {"battle/data", "battle/combat", "battle/flow", "battle/presentation",
                                              "battle/hud"};

/// The reads that find the battle without a world at hand: the linked world itself, the records that it holds and the
/// faces linked into it.
const std::regex GLOBAL_READ(
    R"(\b(Battle(Phase|Stage|Lineup|StageHud|StageCamera|Statistics|Controls|Hud)::Current\(\)|)"
    R"(BattleWorldLink::Linked\(\)|HeldRecord<|GetSingletonComponent\b))");
/// Those of them that find a face of the day's scene.
const std::regex FACE_READ(R"(\bBattle(Stage|Lineup|StageHud|StageCamera|Hud)::Current\(\))");

/// The names by which higher classes know single fields of the world's records, as "Class::name", read from the
/// declarations of those names under `sources`.
std::set<std::string> HeldFieldNames(const fs::path& sources) {
    static const std::regex DECLARED(
        R"(static constexpr (HeldField|BattlePhaseField|HeldBattleStatistics)\b[^;]*?(\w+)\{\};)");
    static const std::regex CLASS(R"(\b(class|struct) (\w+)( final)?( :[^;{]*)? \{)");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), DECLARED); it != std::sregex_iterator(); ++it) {
            std::string owner;
            const std::string before = text.substr(0, it->position());
            for (auto c = std::sregex_iterator(before.begin(), before.end(), CLASS); c != std::sregex_iterator(); ++c)
                owner = (*c)[2];
            if (!owner.empty()) names.insert(owner + "::" + (*it)[2].str());
        }
    }
    return names;
}

/// The global reads of a line of code, and how many of them find a face of the day's scene.
struct Reads {
    int all = 0;
    int faces = 0;
};

int Count(const std::string& code, const std::regex& pattern) {
    return static_cast<int>(
        std::distance(std::sregex_iterator(code.begin(), code.end(), pattern), std::sregex_iterator()));
}

Reads GlobalReadsIn(std::string_view line, const std::set<std::string>& fieldNames) {
    static const std::regex QUALIFIED(R"(\b\w+::\w+\b)");
    const std::string code(line.substr(0, line.find("//")));
    Reads reads{.all = Count(code, GLOBAL_READ), .faces = Count(code, FACE_READ)};
    for (auto it = std::sregex_iterator(code.begin(), code.end(), QUALIFIED); it != std::sregex_iterator(); ++it)
        reads.all += static_cast<int>(fieldNames.contains(it->str()));
    return reads;
}

/// Every file of the world's readers with the global reads that it makes, by its path under src/.
std::map<std::string, Reads> GlobalReads(const fs::path& sources) {
    const std::set<std::string> fieldNames = HeldFieldNames(sources);
    std::map<std::string, Reads> found;
    for (const std::string_view folder : WORLD_READERS) {
        for (const auto& entry : fs::recursive_directory_iterator(sources / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream in(entry.path());
            Reads reads;
            for (std::string line; std::getline(in, line);) {
                const Reads more = GlobalReadsIn(line, fieldNames);
                reads.all += more.all;
                reads.faces += more.faces;
            }
            if (reads.all > 0) found[entry.path().lexically_relative(sources).generic_string()] = reads;
        }
    }
    return found;
}

TEST(WorldReads, GlobalReadsAreFound) {
    const std::set<std::string> fieldNames = HeldFieldNames(SourceFolder() / "src");
    for (const char* name : {"TimeSystem::BattleTimeRemain", "TimeSystem::BattleTimeRemainLast", "ECSScene::StateType",
                             "ECSScene::battleStatistics", "WeatherSystem::weatherType", "PowerSystem::coolDown"})
        EXPECT_TRUE(fieldNames.contains(name)) << name;
    EXPECT_FALSE(fieldNames.contains("TimeSystem::defaultSlowSpeed"));

    struct Case {
        std::string_view line;
        Reads reads;
    };
    const Case cases[] = {
        {"if (BattlePhase::Current().stateType == BattleStateType::None) return;", {1, 0}},
        {"BattleControls::Current().joystick = this;", {1, 0}},
        {"MakeReportRows(BattleStatistics::Current(), _sortType)", {1, 0}},
        {"BattleStage::Current()->Publish(e); BattleHud::Current();", {2, 2}},
        {"BattleLineup::Current(); BattleStageHud::Current(); BattleStageCamera::Current();", {3, 3}},
        {"World& world = BattleWorldLink::Linked();", {1, 0}},
        {"auto& ledger = ECSHelper::GetSingletonComponent<LootLedger>();", {1, 0}},
        {"return HeldRecord<BattleOutcome>().currentProgress;", {1, 0}},
        {"const bool done = TimeSystem::BattleTimeRemain == 0;", {1, 0}},
        {"if (WeatherSystem::weatherType == WeatherType::Snowy) {", {1, 0}},
        {"ECSScene::StateType = BattleStateType::Clean;", {1, 0}},
        {"ECSScene::battleStatistics->Clear();", {1, 0}},
        {"const BattlePhase& phase = GetWorld().Held<BattlePhase>();", {0, 0}},
        {"const auto& clock = GetWorld().Singleton<TimeSystem::Singleton>();", {0, 0}},
        {"processTime > SettlementSystem::TIME_SEND_RESULT", {0, 0}},
        {"using BattleProgress = SettlementSystem::BattleProgress;", {0, 0}},
        {"TimeSystem::ResetSpeed();", {0, 0}},
        {"// the phase, as BattlePhase::Current() once gave it", {0, 0}},
    };
    for (const Case& c : cases) {
        const Reads found = GlobalReadsIn(c.line, fieldNames);
        EXPECT_EQ(found.all, c.reads.all) << c.line;
        EXPECT_EQ(found.faces, c.reads.faces) << c.line;
    }
}

TEST(WorldReads, NoSystemReachesTheBattleThroughAGlobal) {
    ASSERT_TRUE(fs::is_directory(SourceFolder() / "src/battle/data"));
    std::string records;
    std::string faces;
    for (const auto& [file, reads] : GlobalReads(SourceFolder() / "src")) {
        if (reads.all > reads.faces) records += "\n  " + file + ": " + std::to_string(reads.all - reads.faces);
        if (reads.faces > 0) faces += "\n  " + file + ": " + std::to_string(reads.faces);
    }
    EXPECT_TRUE(records.empty()) << "These files read the battle's records through a global; use the world at hand:"
                                 << records;
    EXPECT_TRUE(faces.empty())
        << "These files find the day's scene through a global; use the links of the world at hand:" << faces;
}

}  // namespace
}  // namespace hx
