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
    R"(BattleWorldLink::Linked\(\)|HeldRecord<|(Get|Set)SingletonComponent\b))");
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

/// The one place that holds the names by which code outside the fight reaches it without a world.
constexpr std::string_view FORWARDERS = "battle/scene/battle_current.cpp";

/// The code of a source, with its comments cut.
std::string CodeOf(const fs::path& file) {
    std::ifstream in(file);
    std::string code;
    for (std::string line; std::getline(in, line);) code += line.substr(0, line.find("//")) + "\n";
    return code;
}

/// How many arguments the parentheses that open at `open` hold; -1 when they do not close. Commas inside brackets,
/// braces and (when `angles`, for a declaration) angle brackets part no arguments.
int Arguments(std::string_view code, size_t open, bool angles) {
    int depth = 0;
    int commas = 0;
    bool empty = true;
    for (size_t at = open + 1; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '(' || c == '[' || c == '{' || (angles && c == '<')) ++depth;
        if (c == ')' && depth == 0) return empty ? 0 : commas + 1;
        if (c == ')' || c == ']' || c == '}' || (angles && c == '>')) --depth;
        if (c == ',' && depth == 0) ++commas;
        if (!std::isspace(static_cast<unsigned char>(c))) empty = false;
    }
    return -1;
}

/// The statics that the forwarders define, as "Class::name" with the numbers of arguments that they take: each
/// reads the linked battle. The faces' and records' `Current`, which `GLOBAL_READ` finds, are left out.
std::map<std::string, std::set<int>> LinkedStatics(const std::string& forwarders) {
    static const std::regex DEFINED(R"(\b(\w+::\w+)\()");
    std::map<std::string, std::set<int>> statics;
    for (auto it = std::sregex_iterator(forwarders.begin(), forwarders.end(), DEFINED); it != std::sregex_iterator();
         ++it) {
        const size_t open = it->position() + it->length() - 1;
        const size_t close = forwarders.find(')', open);
        const size_t body = forwarders.find_first_not_of(" \n", close + 1);
        const bool isDefinition = body != std::string::npos && forwarders[body] == '{';
        const std::string name = (*it)[1];
        if (isDefinition && !name.ends_with("::Current")) statics[name].insert(Arguments(forwarders, open, true));
    }
    return statics;
}

/// How many calls of the code go to a static that reads the linked battle, with the arguments of its version without
/// a world. A bare name counts too, as it may stand for that version.
int LinkedCallsIn(std::string_view code, const std::map<std::string, std::set<int>>& statics) {
    static const std::regex QUALIFIED(R"(\b\w+::\w+\b)");
    int calls = 0;
    const std::string text(code);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), QUALIFIED); it != std::sregex_iterator(); ++it) {
        const auto found = statics.find(it->str());
        if (found == statics.end()) continue;
        const size_t next = text.find_first_not_of(" \n", it->position() + it->length());
        if (next == std::string::npos || text[next] != '(') {
            ++calls;
        } else {
            calls += static_cast<int>(found->second.contains(Arguments(text, next, false)));
        }
    }
    return calls;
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

/// Every file of the world's readers with the global reads that it makes, by its path under src/; and each with the
/// calls that it makes of the statics that read the linked battle.
std::map<std::string, Reads> GlobalReads(const fs::path& sources, std::map<std::string, int>& linkedCalls) {
    const std::set<std::string> fieldNames = HeldFieldNames(sources);
    const auto statics = LinkedStatics(CodeOf(sources / FORWARDERS));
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
            const std::string file = entry.path().lexically_relative(sources).generic_string();
            if (reads.all > 0) found[file] = reads;
            if (const int calls = LinkedCallsIn(CodeOf(entry.path()), statics); calls > 0) linkedCalls[file] = calls;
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
        {"ECSHelper::SetSingletonComponent<RecycleSystem>(Tally{.count = 3});", {1, 0}},
        {"return HeldRecord<BattleOutcome>().currentProgress;", {1, 0}},
        {"const bool done = TimeSystem::BattleTimeRemain == 0;", {1, 0}},
        {"if (WeatherSystem::weatherType == WeatherType::Snowy) {", {1, 0}},
        {"ECSScene::StateType = BattleStateType::Clean;", {1, 0}},
        {"ECSScene::battleStatistics->Clear();", {1, 0}},
        {"const BattlePhase& phase = GetWorld().Held<BattlePhase>();", {0, 0}},
        {"const auto& clock = GetWorld().Singleton<TimeSystem::Singleton>();", {0, 0}},
        {"processTime > SettlementSystem::TIME_SEND_RESULT", {0, 0}},
        {"using BattleProgress = SettlementSystem::BattleProgress;", {0, 0}},
        {"// the phase, as BattlePhase::Current() once gave it", {0, 0}},
    };
    for (const Case& c : cases) {
        const Reads found = GlobalReadsIn(c.line, fieldNames);
        EXPECT_EQ(found.all, c.reads.all) << c.line;
        EXPECT_EQ(found.faces, c.reads.faces) << c.line;
    }
}

TEST(WorldReads, CallsOfTheStaticsThatReadTheLinkedBattleAreFound) {
    const auto statics = LinkedStatics(CodeOf(SourceFolder() / "src" / FORWARDERS));
    EXPECT_EQ(statics.at("TimeSystem::GameSpeed"), std::set<int>{0});
    EXPECT_EQ(statics.at("TimeSystem::SetSpeed"), std::set<int>{1});
    EXPECT_EQ(statics.at("InputSystem::SetCommand"), std::set<int>{3});
    EXPECT_EQ(statics.at("DropSystem::SetEventDropId"), std::set<int>{3});
    EXPECT_TRUE(statics.contains("PowerSystem::SetNeedResetPower"));
    EXPECT_TRUE(statics.contains("SpawnSystem::GenerateInstId"));
    EXPECT_TRUE(statics.contains("BattleIndicator::Instance"));
    EXPECT_FALSE(statics.contains("BattleStage::Current"));

    struct Case {
        std::string_view code;
        int calls;
    };
    const Case cases[] = {
        {"_age += Time::Delta() * TimeSystem::GameSpeed();", 1},
        {"_age += Time::Delta() * TimeSystem::GameSpeed(*_world);", 0},
        {"if (TimeSystem::IsPause()) TimeSystem::ResetSpeed();", 2},
        {"TimeSystem::SetSpeed(0.5f); TimeSystem::SetSpeed(GetWorld(), 0.5f);", 1},
        {"game.WaitUntil(\"the pause\", TimeSystem::IsPause);", 1},
        {"TimeSystem::Reset(); TimeSystem::Reset(world);", 1},
        {"InputSystem::SetCommand({}, Pick(a, b), Quat(1, 0, 0, 0));", 1},
        {"InputSystem::SetCommand(world, {}, Pick(a, b),\n    Quat(1, 0, 0, 0));", 0},
        {"InputSystem::ReleaseIndicator(isWantRelease);", 1},
        {"PowerSystem::SetNeedResetPower(); SpawnSystem::GenerateInstId();", 2},
        {"BattleIndicator::Instance()->Hide();", 1},
        {"void DropSystem::SetEventDropId(World& world, int first, int event,\n    std::span<const Limit> limits) {",
         0},
        {"const float slow = TimeSystem::defaultSlowSpeed; using Data = InputSystem::InputData;", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkedCallsIn(c.code, statics), c.calls) << c.code;
}

TEST(WorldReads, NoSystemReachesTheBattleThroughAGlobal) {
    ASSERT_TRUE(fs::is_directory(SourceFolder() / "src/battle/data"));
    std::string records;
    std::string faces;
    std::string calls;
    std::map<std::string, int> linkedCalls;
    for (const auto& [file, reads] : GlobalReads(SourceFolder() / "src", linkedCalls)) {
        if (reads.all > reads.faces) records += "\n  " + file + ": " + std::to_string(reads.all - reads.faces);
        if (reads.faces > 0) faces += "\n  " + file + ": " + std::to_string(reads.faces);
    }
    EXPECT_TRUE(records.empty()) << "These files read the battle's records through a global; use the world at hand:"
                                 << records;
    EXPECT_TRUE(faces.empty())
        << "These files find the day's scene through a global; use the links of the world at hand:" << faces;
    for (const auto& [file, count] : linkedCalls) calls += "\n  " + file + ": " + std::to_string(count);
    EXPECT_TRUE(calls.empty()) << "These files call statics that find the linked battle; pass the world at hand:"
                               << calls;
}

}  // namespace
}  // namespace hx
