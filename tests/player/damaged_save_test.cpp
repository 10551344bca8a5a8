#include <functional>

#include <nlohmann/json.hpp>
#include <protozero/pbf_writer.hpp>

#include "build_settings.h"
#include "engine/core/files.h"
#include "engine/platform/process.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/save/player_data_context.h"
#include "player/save/record_json.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/source_folder.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// How the game must take a save: it plays a whole day; or it does so on what it could use, having kept the file as it
/// was beside it and told the player; or it stops, says why and leaves the file be.
enum class Outcome { PlaysOn, KeepsTheFile, IsRefused };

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

/// Removes the member at the pointer.
DamagedSave Remove(std::string name, Outcome outcome, const std::string& pointer) {
    return {std::move(name), outcome, [=](json& record) {
                const json::json_pointer place(pointer);
                record[place.parent_pointer()].erase(place.back());
            }};
}

DamagedSave OfText(std::string name, std::string text, Outcome outcome = Outcome::IsRefused) {
    return {.name = std::move(name), .outcome = outcome, .text = std::move(text)};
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
constexpr auto KEPT = Outcome::KeepsTheFile;
constexpr auto REFUSED = Outcome::IsRefused;

/// The journey's days cut short after its third, on which it stands.
void CutTheJourney(json& record) {
    record["/stages/1/events"_json_pointer].get_ref<json::array_t&>().resize(3);
    record["/stages/1/currentDays"_json_pointer] = 3;
}

/// Each is the mid-journey save of a player on day 4 with one kind of damage. Found faults join as new cases.
const std::vector<DamagedSave> CASES{
    {.name = "AsTheGameWroteIt", .outcome = PLAYS_ON},
    Set("NoLastFight", PLAYS_ON, "/lastBattleStatistics", nullptr),
    Set("HugeHeroExperience", PLAYS_ON, "/avatars/0/exp", 3.0e38),
    // A member that the record lacks keeps what a new record has, and the start fills it in.
    OfText("OnlyAStageItsCoinsAndSettings",
           R"({"currentStageId": 101, "coin": {"Value": 12}, "isAudioOn": false, "isMusicOn": true, "language": 1})",
           PLAYS_ON),
    Remove("NoJourneyFlag", PLAYS_ON, "/hasProgress"),
    Remove("NoId", PLAYS_ON, "/id"),
    Remove("NoStage", PLAYS_ON, "/currentStageId"),
    Remove("NoJourneyMoney", PLAYS_ON, "/currency"),
    Remove("NoWornWeapon", PLAYS_ON, "/weapon"),
    Remove("NoLineups", PLAYS_ON, "/lineups"),
    // Counts and times that the tables bound are brought within them.
    Set("HugeScissors", KEPT, "/scissor/Value", INT_MOST),
    Set("NegativeScissorsDropped", KEPT, "/scissorTotalDropped/Value", INT_LEAST),
    Set("LeastEnergy", KEPT, "/energy/Value", INT_LEAST),
    Set("MostEnergy", KEPT, "/energy/Value", INT_MOST),
    Set("NegativeCoins", KEPT, "/coin/Value", -5),
    Set("NegativeHeroExperience", KEPT, "/avatars/0/exp", -5),
    Set("HugeGroupLevel", KEPT, "/partnerGroups/0/level", INT_MOST),
    Set("DayBeyondTheJourney", KEPT, "/stages/1/currentDays", 999),
    Set("LineupIndexOutOfRange", KEPT, "/lineupIndex", 7),
    Set("LineupOfAMissingCard", KEPT, "/lineups/0/cards/-", json{{"id", 200099}}),
    Set("UnknownWeather", KEPT, "/weatherType", 99),
    Set("UnknownLanguage", KEPT, "/language", -3),
    Set("EnergyDueInTheLastYear", KEPT, "/RecoverEnergyFullDateTime", "9999-12-31T23:59:59.9999999Z"),
    Set("AnUnknownMember", KEPT, "/futureMember", json::array({1, 2})),
    Set("AJourneyWithoutDays", KEPT, "/stages/1/events", json::array()),
    {.name = "AJourneyCutShort", .outcome = KEPT, .edit = CutTheJourney},
    // A lineup that lost its hero gets it back.
    Set("HeroLineupEntryOfAnUnknownCard", KEPT, "/lineups/0/cards/0/id", 100007),
    Set("UnknownHeroId", KEPT, "/avatars/0/id", 100002),
    Set("EmptyLineup", KEPT, "/lineups/0", json::object()),
    // What the start fills in anew although the file held something there.
    Set("CoinsAsAnObject", KEPT, "/coin", json{{"amount", 12}}),
    Set("NullCoins", KEPT, "/coin", nullptr),
    Set("NullStage", KEPT, "/currentStageId", nullptr),
    Remove("NoWornWeaponInItsPlace", KEPT, "/weapon/Value"),
    Remove("NoJourneyMoneyInItsPlace", KEPT, "/currency/Value"),
    Remove("NoCards", KEPT, "/cards"),
    Remove("ACardWithoutItsHealth", KEPT, "/cards/0/maxHp"),
    Set("UnknownUnlockedStage", KEPT, "/stageIdUnlocked", 999),
    Set("UnknownEventGroup", KEPT, "/stages/1/eventGroupId", 999),
    Set("UnknownWeaponType", KEPT, "/cards/0/weaponTypeId", 99),
    Set("UnknownRoleInTheLastFight", KEPT, "/lastBattleStatistics/actors/1001/templateId", 999999),
    // What the tables cannot make sense of.
    Set("UnknownCardRole", REFUSED, "/cards/0/configId", 999999),
    Set("UnknownHeroRole", REFUSED, "/avatars/0/configId", 7),
    Set("UnknownCardSkill", REFUSED, "/cards/0/skills/0/configId", 1),
    Set("UnknownWornWeapon", REFUSED, "/weapon/Value/configId", 999),
    Set("UnknownRelic", REFUSED, "/backpackRemains/items/0/configId", 99999),
    Set("UnknownStage", REFUSED, "/currentStageId", 999),
    Set("NegativeStage", REFUSED, "/currentStageId", -1),
    Set("UnknownDay", REFUSED, "/stages/1/events/3/configId", 5),
    Set("NoHero", REFUSED, "/avatars", json::array()),
    Set("TwoCardsOfOneId", REFUSED, "/cards/1/id", 200001),
    Set("ADayOfAnotherGroup", REFUSED, "/stages/1/events/5/configId", 10201),
    // Values of the wrong kind or size.
    Set("CardsAsText", REFUSED, "/cards", "many"),
    Set("FlagAsText", REFUSED, "/hasProgress", "yes"),
    Set("CoinsBeyondAnInt", REFUSED, "/coin/Value", 3'000'000'000),
    Set("FiveDigitYear", REFUSED, "/RecoverEnergyFullDateTime", "10007-06-26T04:40:39Z"),
    Set("Month13", REFUSED, "/RecoverEnergyNextDateTime", "2030-13-01T00:00:00Z"),
    Set("HourOutOfRange", REFUSED, "/recoverEnergyLastUseSupplyTime", "2030-01-01T24:00:00Z"),
    {.name = "EmptyText", .outcome = REFUSED, .damage = [](std::string& file) { file = SealNothing(); }},
    OfText("EmptyRecord", "{}"),
    OfText("CutJson", R"({"id": "x", "hasProgress": tr)"),
    // The file itself.
    Damage("NoBytes", [](std::string& file) { file.clear(); }),
    Damage("CutAtTheEnd", [](std::string& file) { file.resize(file.size() - 5); }),
    Damage("CutInHalf", [](std::string& file) { file.resize(file.size() / 2); }),
    Damage("OneBitInTheMiddle", [](std::string& file) { file[file.size() / 2] ^= 4; }),
    Damage("OneBitInTheLastByte", [](std::string& file) { file.back() ^= 1; }),
    Damage("OneBitInTheLength", [](std::string& file) { file[1] ^= 2; }),
    Damage("NoSaveAtAll", [](std::string& file) { file = "hello"; }),
};

bool ShowsTextWith(std::string_view part) {
    return std::ranges::any_of(UIManager::Instance().GetComponentsInChildren<Text>(), [part](const Ref<Text>& label) {
        return label->GetText().find(part) != std::string::npos;
    });
}

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<DamagedSave> {
protected:
    static std::string Record() {
        json record = json::parse(ReadFile(SourceFolder() / "tests/player/mid_journey_save.json"));
        GetParam().edit(record);
        return GetParam().text.value_or(record.dump());
    }
};

TEST_P(DamagedSaveTest, PlaysADayOrStopsWithTheReasonAndLeavesTheFile) {
    std::string file = PlayerDataContext::Seal(Record());
    GetParam().damage(file);
    WriteFileSafely(PlayerDataContext::DataPath(), file);
    const std::filesystem::path kept = PlayerDataContext::DataPath().string() + ".damaged-1";
    game.Restart();

    if (GetParam().outcome == Outcome::IsRefused) {
        EXPECT_THAT([&] { game.Wait(1); }, ThrowsError("Cannot load the save file"));
        EXPECT_EQ(log.TakeErrors("Cannot load the save file"), 1);
        EXPECT_THAT(game.GetPlatform().fatalErrors, ElementsAre(HasSubstr(PlayerDataContext::DataPath().string())));
        EXPECT_EQ(game.ExitCode(), EXIT_FAILURE);
        EXPECT_EQ(ReadFile(PlayerDataContext::DataPath()), file);
        EXPECT_FALSE(std::filesystem::exists(kept));
        return;
    }
    const bool isKept = GetParam().outcome == Outcome::KeepsTheFile;
    if (isKept) game.WaitUntil("the player is told", [&] { return ShowsTextWith(kept.filename().string()); });
    // A whole day, with the saves that it makes.
    Play("autoplay fight\nautoplay camp");
    if (isKept) {
        EXPECT_EQ(ReadFile(kept), file);
        EXPECT_NE(ReadFile(PlayerDataContext::DataPath()), file);
    } else {
        EXPECT_FALSE(std::filesystem::exists(kept));
    }
    // What was mended stays mended: the record saves and loads as it stands, and keeps nothing more.
    PlayerInfo& player = *Me::Instance().Player;
    Me::Instance().Save();
    PlayerDataContext context;
    EXPECT_EQ(WriteJson(Field::Of(*context.Load())), WriteJson(Field::Of(player)));
    EXPECT_FALSE(context.KeepIfChanged(player));
    EXPECT_TRUE(FindById(*Me::Instance().GetCurrentLineup()->cards, Me::Instance().GetPlayerHero()->id));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<DamagedSave>& info) { return info.param.name; });

}  // namespace
}  // namespace hx
