#include <functional>

#include <nlohmann/json.hpp>
#include <protozero/pbf_writer.hpp>

#include "build_settings.h"
#include "engine/core/files.h"
#include "engine/platform/process.h"
#include "player/me.h"
#include "player/save/player_data_context.h"
#include "player/save/record_json.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/source_folder.h"

namespace hx {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// How the game must take a save: it plays on to the next fight, or it stops, says why and leaves the file be.
enum class Outcome { PlaysOn, IsRefused };

/// A save damaged in one way. `edit` changes the record's JSON before it is sealed; `damage` the bytes of the file.
struct DamagedSave {
    std::string name;
    Outcome outcome;
    std::function<void(json&)> edit = [](json&) {};
    std::function<void(std::string&)> damage = [](std::string&) {};
    /// For a record that is no longer JSON at all.
    std::optional<std::string> text;
};

void PrintTo(const DamagedSave& save, std::ostream* out) { *out << save.name; }

DamagedSave Set(std::string name, Outcome outcome, const std::string& pointer, json value) {
    return {std::move(name), outcome, [=](json& record) { record[json::json_pointer(pointer)] = value; }};
}

DamagedSave Remove(std::string name, Outcome outcome, const std::string& member) {
    return {std::move(name), outcome, [=](json& record) { record.erase(member); }};
}

DamagedSave Text(std::string name, std::string text) {
    return {.name = std::move(name), .outcome = Outcome::IsRefused, .text = std::move(text)};
}

DamagedSave Damage(std::string name, std::function<void(std::string&)> damage) {
    return {.name = std::move(name), .outcome = Outcome::IsRefused, .damage = std::move(damage)};
}

/// A valid encryption of no text at all, which the game itself refuses to write, by a tool that a tamperer could use.
std::string SealNothing() {
    const auto hex = [](std::string_view bytes) {
        std::string digits;
        for (const unsigned char byte : bytes) digits += Format("{0:x2}", static_cast<int>(byte));
        return digits;
    };
    const ProcessResult cipher = RunProcess({"openssl", "enc", "-aes-256-cbc", "-in", "/dev/null", "-K",
                                             hex(build_settings::SAVE_KEY), "-iv", hex(build_settings::SAVE_IV)});
    std::string file;
    protozero::pbf_writer(file).add_bytes(1, cipher.output);
    return file;
}

constexpr int64_t INT_LEAST = std::numeric_limits<int32_t>::min();
constexpr int64_t INT_MOST = std::numeric_limits<int32_t>::max();
constexpr auto PLAYS_ON = Outcome::PlaysOn;
constexpr auto REFUSED = Outcome::IsRefused;

/// Each is the mid-journey save of a player on day 4 with one kind of damage. Found faults join as new cases.
const std::vector<DamagedSave> CASES{
    // Counts and times that the tables bound are brought within them.
    Set("HugeScissors", PLAYS_ON, "/scissor/Value", INT_MOST),
    Set("NegativeScissorsDropped", PLAYS_ON, "/scissorTotalDropped/Value", INT_LEAST),
    Set("LeastEnergy", PLAYS_ON, "/energy/Value", INT_LEAST),
    Set("MostEnergy", PLAYS_ON, "/energy/Value", INT_MOST),
    Set("NegativeCoins", PLAYS_ON, "/coin/Value", -5),
    Set("HugeGroupLevel", PLAYS_ON, "/partnerGroups/0/level", INT_MOST),
    Set("DayBeyondTheJourney", PLAYS_ON, "/stages/1/currentDays", 999),
    Set("LineupIndexOutOfRange", PLAYS_ON, "/lineupIndex", 7),
    Set("LineupOfAMissingCard", PLAYS_ON, "/lineups/0/cards/-", json{{"id", 200099}}),
    Set("UnknownWeather", PLAYS_ON, "/weatherType", 99),
    Set("UnknownLanguage", PLAYS_ON, "/language", -3),
    Set("EnergyDueInTheLastYear", PLAYS_ON, "/RecoverEnergyFullDateTime", "9999-12-31T23:59:59.9999999Z"),
    Set("AnUnknownMember", PLAYS_ON, "/futureMember", json::array({1, 2})),
    Set("NoLastFight", PLAYS_ON, "/lastBattleStatistics", nullptr),
    Set("AJourneyWithoutDays", PLAYS_ON, "/stages/1/events", json::array()),
    // What the tables cannot make sense of.
    Set("UnknownCardRole", REFUSED, "/cards/0/configId", 999999),
    Set("UnknownHeroRole", REFUSED, "/avatars/0/configId", 7),
    Set("UnknownCardSkill", REFUSED, "/cards/0/skills/0/configId", 1),
    Set("UnknownWornWeapon", REFUSED, "/weapon/Value/configId", 999),
    Set("UnknownRelic", REFUSED, "/backpackRemains/items/0/configId", 99999),
    Set("UnknownStage", REFUSED, "/currentStageId", 999),
    Set("NegativeStage", REFUSED, "/currentStageId", -1),
    Set("NullStage", REFUSED, "/currentStageId", nullptr),
    Set("UnknownDay", REFUSED, "/stages/1/events/3/configId", 5),
    Set("NoHero", REFUSED, "/avatars", json::array()),
    Set("TwoCardsOfOneId", REFUSED, "/cards/1/id", 200001),
    Remove("NoJourneyFlag", REFUSED, "hasProgress"),
    Remove("NoCards", REFUSED, "cards"),
    // Values of the wrong kind or size.
    Set("CardsAsText", REFUSED, "/cards", "many"),
    Set("FlagAsText", REFUSED, "/hasProgress", "yes"),
    Set("CoinsBeyondAnInt", REFUSED, "/coin/Value", 3'000'000'000),
    Set("FiveDigitYear", REFUSED, "/RecoverEnergyFullDateTime", "10007-06-26T04:40:39Z"),
    Set("Month13", REFUSED, "/RecoverEnergyNextDateTime", "2030-13-01T00:00:00Z"),
    Set("HourOutOfRange", REFUSED, "/recoverEnergyLastUseSupplyTime", "2030-01-01T24:00:00Z"),
    {.name = "EmptyText", .outcome = REFUSED, .damage = [](std::string& file) { file = SealNothing(); }},
    Text("EmptyRecord", "{}"),
    Text("CutJson", R"({"id": "x", "hasProgress": tr)"),
    // The file itself.
    Damage("NoBytes", [](std::string& file) { file.clear(); }),
    Damage("CutAtTheEnd", [](std::string& file) { file.resize(file.size() - 5); }),
    Damage("CutInHalf", [](std::string& file) { file.resize(file.size() / 2); }),
    Damage("OneBitInTheMiddle", [](std::string& file) { file[file.size() / 2] ^= 4; }),
    Damage("OneBitInTheLastByte", [](std::string& file) { file.back() ^= 1; }),
    Damage("OneBitInTheLength", [](std::string& file) { file[1] ^= 2; }),
    Damage("NoSaveAtAll", [](std::string& file) { file = "hello"; }),
};

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<DamagedSave> {
protected:
    static std::string Record() {
        json record = json::parse(ReadFile(SourceFolder() / "tests/player/mid_journey_save.json"));
        GetParam().edit(record);
        return GetParam().text.value_or(record.dump());
    }
};

TEST_P(DamagedSaveTest, PlaysOnToAFightOrStopsWithTheReasonAndLeavesTheFile) {
    std::string file = PlayerDataContext::Seal(Record());
    GetParam().damage(file);
    WriteFileSafely(PlayerDataContext::DataPath(), file);
    game.Restart();

    if (GetParam().outcome == Outcome::IsRefused) {
        EXPECT_THAT([&] { game.Wait(1); }, ThrowsError("Cannot load the save file"));
        EXPECT_EQ(log.TakeErrors("Cannot load the save file"), 1);
        EXPECT_THAT(game.GetPlatform().fatalErrors, ElementsAre(HasSubstr(PlayerDataContext::DataPath().string())));
        EXPECT_EQ(game.ExitCode(), EXIT_FAILURE);
        EXPECT_EQ(ReadFile(PlayerDataContext::DataPath()), file);
        return;
    }
    Play("autoplay fight");
    // What was mended stays mended: the record saves and loads as it stands.
    PlayerInfo& player = *Me::Instance().Player;
    Me::Instance().Save();
    EXPECT_EQ(WriteJson(Field::Of(*PlayerDataContext().Load())), WriteJson(Field::Of(player)));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<DamagedSave>& info) { return info.param.name; });

}  // namespace
}  // namespace hx
