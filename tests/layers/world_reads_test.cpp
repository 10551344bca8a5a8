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

int GlobalReadsIn(std::string_view line, const std::set<std::string>& fieldNames) {
    static const std::regex QUALIFIED(R"(\b\w+::\w+\b)");
    const std::string code(line.substr(0, line.find("//")));
    int count = static_cast<int>(
        std::distance(std::sregex_iterator(code.begin(), code.end(), GLOBAL_READ), std::sregex_iterator()));
    for (auto it = std::sregex_iterator(code.begin(), code.end(), QUALIFIED); it != std::sregex_iterator(); ++it)
        count += static_cast<int>(fieldNames.contains(it->str()));
    return count;
}

/// Every file of the world's readers with the global reads that it makes, by its path under src/.
std::map<std::string, int> GlobalReads(const fs::path& sources) {
    const std::set<std::string> fieldNames = HeldFieldNames(sources);
    std::map<std::string, int> found;
    for (const std::string_view folder : WORLD_READERS) {
        for (const auto& entry : fs::recursive_directory_iterator(sources / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream in(entry.path());
            int count = 0;
            for (std::string line; std::getline(in, line);) count += GlobalReadsIn(line, fieldNames);
            if (count > 0) found[entry.path().lexically_relative(sources).generic_string()] = count;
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
        int reads;
    };
    const Case cases[] = {
        {"if (BattlePhase::Current().stateType == BattleStateType::None) return;", 1},
        {"BattleStage::Current()->Publish(e); BattleHud::Current();", 2},
        {"World& world = BattleWorldLink::Linked();", 1},
        {"auto& ledger = ECSHelper::GetSingletonComponent<LootLedger>();", 1},
        {"return HeldRecord<BattleOutcome>().currentProgress;", 1},
        {"const bool done = TimeSystem::BattleTimeRemain == 0;", 1},
        {"if (WeatherSystem::weatherType == WeatherType::Snowy) {", 1},
        {"ECSScene::StateType = BattleStateType::Clean;", 1},
        {"ECSScene::battleStatistics->Clear();", 1},
        {"const BattlePhase& phase = GetWorld().Held<BattlePhase>();", 0},
        {"const auto& clock = GetWorld().Singleton<TimeSystem::Singleton>();", 0},
        {"processTime > SettlementSystem::TIME_SEND_RESULT", 0},
        {"using BattleProgress = SettlementSystem::BattleProgress;", 0},
        {"TimeSystem::ResetSpeed();", 0},
        {"// the phase, as BattlePhase::Current() once gave it", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GlobalReadsIn(c.line, fieldNames), c.reads) << c.line;
}

/// The files that still read the battle through a global, with how many reads each makes. A file may only lose reads;
/// one that has lost some is listed with what it has left, and one that has none is taken off.
const std::map<std::string, int> STILL_GLOBAL = {
    {"battle/combat/actions/action_system.cpp", 1},
    {"battle/combat/bullets/entity_cache_system.cpp", 1},
    {"battle/combat/loot/drop_system.cpp", 2},
    {"battle/combat/loot/loot_ledger.cpp", 1},
    {"battle/data/battle_random.cpp", 2},
    {"battle/data/ecs_helper.h", 3},
    {"battle/data/records/battle_phase.cpp", 2},
    {"battle/data/records/buffs/buff_component.cpp", 1},
    {"battle/data/records/buffs/buff_manager_component.cpp", 1},
    {"battle/data/records/power_bar.cpp", 1},
    {"battle/flow/commands/battle_controls.cpp", 2},
    {"battle/flow/commands/command_system.cpp", 1},
    {"battle/flow/commands/input_system.cpp", 3},
    {"battle/flow/settlement/settlement_system.cpp", 2},
    {"battle/flow/settlement/settlement_system.h", 1},
    {"battle/flow/time_system.cpp", 2},
    {"battle/flow/waves/in_game_event_trigger_system.cpp", 1},
    {"battle/hud/aiming/battle_indicator.cpp", 3},
    {"battle/hud/aiming/battle_indicator.h", 1},
    {"battle/hud/aiming/battle_skill_icon.cpp", 4},
    {"battle/hud/battle_info_view.cpp", 5},
    {"battle/hud/battle_main.cpp", 6},
    {"battle/hud/battle_main_exp.cpp", 4},
    {"battle/hud/controls/battle_attack_indicator.h", 2},
    {"battle/hud/controls/battle_move_indicator.cpp", 2},
    {"battle/hud/controls/battle_move_indicator.h", 1},
    {"battle/hud/level_up/levelup_view.cpp", 1},
    {"battle/hud/markers/battle_marker.cpp", 1},
    {"battle/hud/markers/refresh_monster_hint_arrow.cpp", 1},
    {"battle/hud/popups/battle_report_view.cpp", 1},
    {"battle/hud/popups/go_home.cpp", 1},
    {"battle/hud/popups/suspend_view.cpp", 2},
    {"battle/hud/timer_count_down_view.cpp", 2},
    {"battle/hud/widgets/battle_power_bar.cpp", 3},
    {"battle/hud/widgets/battle_scissor_amount_view.cpp", 1},
    {"battle/presentation/battle_camera_controller.cpp", 1},
    {"battle/presentation/effect_animation_manager.cpp", 1},
    {"battle/presentation/recycling/recycle_system.cpp", 2},
    {"battle/presentation/scene_object_pool.cpp", 1},
    {"battle/presentation/scenery/tile_looped_map.cpp", 1},
    {"battle/presentation/scenery/weather_control.cpp", 4},
    {"battle/presentation/spawning/spawn_system_skills.cpp", 1},
};

TEST(WorldReads, NoSystemReachesTheBattleThroughAGlobal) {
    ASSERT_TRUE(fs::is_directory(SourceFolder() / "src/battle/data"));
    const std::map<std::string, int> found = GlobalReads(SourceFolder() / "src");
    std::string changed;
    std::set<std::string> files;
    for (const auto& [file, count] : found) files.insert(file);
    for (const auto& [file, count] : STILL_GLOBAL) files.insert(file);
    for (const std::string& file : files) {
        const int now = found.contains(file) ? found.at(file) : 0;
        const int listed = STILL_GLOBAL.contains(file) ? STILL_GLOBAL.at(file) : 0;
        if (now != listed)
            changed += "\n  " + file + ": " + std::to_string(now) + " (listed " + std::to_string(listed) + ")";
    }
    EXPECT_TRUE(changed.empty()) << "These files read the battle through a global other than listed:" << changed;
}

}  // namespace
}  // namespace hx
