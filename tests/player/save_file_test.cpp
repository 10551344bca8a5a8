/*
 * Checks that the player's record comes back from disk as it was saved, and that a file which
 * cannot be read is refused and left alone. A record passes through JSON, encryption and a short
 * header on its way to the file, and through the reverse on loading. Some tests change the player,
 * save, restart and look again; others feed JSON straight to FromJson. Comparing the JSON of two
 * records stands in for comparing them member by member.
 */
#include <csignal>
#include <random>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "battle/scene/ecs_scene.h"
#include "build_settings.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/core/text_utils.h"
#include "engine/platform/process.h"
#include "player/records/battle_statistics.h"
#include "player/save/record_json.h"
#include "support/player_test.h"
#include "support/source_folder.h"

namespace hx {
namespace {

using testing::ElementsAre;
using SaveFileTest = PlayerTest;

std::string JsonOf(PlayerInfo& player) { return WriteJson(Field::Of(player)); }

// Going through unsigned char keeps bytes from 0x80 up from turning negative, and two digits a
// byte keep the leading zero (0x0A gives 0a), without which openssl would read the key out of
// step.
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += Format("{0:x2}", static_cast<int>(byte));
    return hex;
}

TEST_F(SaveFileTest, ANewPlayerStartsInTheTutorialWithAHeroAndAFullBar) {
    EXPECT_THAT(player().id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(player().currentStageId, 1);
    EXPECT_EQ(player().energy->Value(), 10);
    EXPECT_EQ(player().currency->Value(), 20);
    EXPECT_EQ(me().Language, LanguageType::English);
    EXPECT_THAT(*player().tutorialToCompleteIds, ElementsAre(1));
    EXPECT_FALSE(player().weapon->Value()->interactable);
    EXPECT_EQ(me().GetPlayerHero()->configId, 400003);

    const auto& entries = *me().GetCurrentLineup()->cards;
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries[0]->id, 100001);
    EXPECT_EQ(entries[1]->id, 200001);
    EXPECT_EQ(entries[1]->seatIndex, Int2(-1, -1));
}

TEST_F(SaveFileTest, AFullRecordSurvivesARestart) {
    // So near the top of int64 that a number passed through a double would lose its low bits,
    // since a double holds 53.
    constexpr int64_t WIDE_SEED = 0x7FFF'FFFF'FFFF'FFF1;
    me().ClearAllBattleData();
    journey().GenerateStageEvent(101, true);
    journey().TryCostEnergy();
    journey().SetDayEventComplete(true);
    me().GetCurStage()->SetUnlockDifficulty(StageDifficulty::Elite);
    GiveItem(CHARM, GiveCard(RECRUIT));
    me().AddEquip(BOW);
    me().AddNoDropProb(4, 30);
    // 0.1 and -1/3 have no exact binary form, so the file must hold enough digits to give back the
    // same float.
    me().UpdateCardLineupPosition(200001, {2, 5}, {0.1f, 0, -1.0f / 3});
    player().tutorialToCompleteIds->clear();
    player().boxViewedIds->at(1) = true;
    player().recoverEnergyLastUseSupplyTime = FromCalendar({2030, 2, 3, 4, 5, 6, TimeSpan(1234560)});
    player().lastBattleStatistics = std::make_shared<BattleStatistics>();
    player().lastBattleStatistics->RegisterActor(WIDE_SEED, RECRUIT, false, 0);
    *player().ShopRandom = FixedRandom(WIDE_SEED);
    me().Save(true);
    const std::string before = JsonOf(player());

    EXPECT_EQ(JsonOf(*PlayerDataContext().Load()), before);
    Restart();
    EXPECT_FALSE(std::filesystem::exists(PlayerDataContext::DataPath().string() + ".damaged-1"));
    EXPECT_EQ(player().ShopRandom->progressSeed, WIDE_SEED);
    EXPECT_EQ(me().GetCardLineupInfo(200001)->positionZ, -1.0f / 3);
    EXPECT_EQ(me().GetCurStage()->CurrentDifficulty(), StageDifficulty::Simple);
    // An emptied list must not fall back to the new player's list with tutorial 1, and a null one
    // must not come back as an empty list.
    EXPECT_TRUE(player().tutorialToCompleteIds->empty());
    EXPECT_FALSE(player().shopEvents);
    EXPECT_EQ(ECSScene::battleStatistics, player().lastBattleStatistics);
}

TEST_F(SaveFileTest, AnOutsideToolDecryptsItToThePlainJson) {
    player().recoverEnergyLastUseSupplyTime = FromCalendar({2030, 2, 3, 4, 5, 6, TimeSpan(1234560)});
    player().completedStageEventIds->insert({21, 2});
    me().Save();

    const std::string file = ReadFile(PlayerDataContext::DataPath());
    EXPECT_EQ(PlayerDataContext::DataPath().filename(), "player_ctx_mxkp_0.dat");
    ASSERT_EQ(file[0], '\x0A');
    // The two bytes after the first hold the length of the rest, seven bits each, low bits first:
    // 3000 is 56 | 23 << 7. The high bit of the lower byte says that another follows, so this
    // reading fits lengths from 128 to 16383.
    ASSERT_EQ((file[1] & 0x7F) | file[2] << 7, std::ssize(file) - 3);

    const std::string cipherFile = platform.dataFolder / "cipher";
    WriteFileSafely(cipherFile, file.substr(3));
    // The raw key and start vector are given in hex, so openssl derives nothing from a password
    // and expects no salt; it strips the padding itself.
    const ProcessResult plain = RunProcess({"openssl", "enc", "-d", "-aes-256-cbc", "-in", cipherFile, "-K",
                                            Hex(build_settings::SAVE_KEY), "-iv", Hex(build_settings::SAVE_IV)});
    const auto json = nlohmann::json::parse(plain.output);
    EXPECT_EQ(json["energy"]["Value"], 10);
    EXPECT_EQ(json["weapon"]["Value"]["configId"], SWORD);
    // 1234560 ticks of 100 nanoseconds are 0.123456 seconds; the zero in the seventh decimal place
    // is dropped.
    EXPECT_EQ(json["recoverEnergyLastUseSupplyTime"], "2030-02-03T04:05:06.123456Z");
    EXPECT_EQ(json["completedStageEventIds"].dump(), R"([{"x":21,"y":2}])");
    EXPECT_TRUE(json["RecoverEnergyFullDateTime"].is_null());
}

TEST_F(SaveFileTest, GeneratorsRewindToTheLastSaveThatRecordedThem) {
    me().Save(true);
    // Save(false) keeps the generator positions of the last Save(true), so this draw is forgotten
    // and the restarted game draws the same number again.
    const int64_t first = player().DropRandom->Next();
    me().Save(false);
    Restart();
    EXPECT_EQ(player().DropRandom->Next(), first);
}

TEST_F(SaveFileTest, CardsAndBackpackShareTheirItemsAfterARestart) {
    GiveItem(CHARM, GiveCard(RECRUIT));
    Restart();
    // Removing the card must free its charm in the backpack too, which works only if loading joins
    // both to one object; with two copies, the backpack's would still count as equipped.
    me().RemoveCard(me().GetCard(200002, 1, true), false);
    EXPECT_TRUE(player().HasRelicsNoEquipped());
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldSaveAndThePlayerHearsOnceOfTheFailureAndOfTheRecovery) {
    me().AddResourceValue(PropertyResourceType::Coin, 7);
    EXPECT_EQ(me().TakeSavingNotice(), "");
    // A disk that has no room: every write of a byte fails.
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default; ignored, the write
    // fails with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops: a lowered hard limit could not be raised again without
    // privileges.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    me().AddResourceValue(PropertyResourceType::Coin, 1);
    me().AddResourceValue(PropertyResourceType::Coin, 1);

    EXPECT_EQ(log.TakeErrors("Error saving data: "), 2);
    EXPECT_EQ(player().coin->Value(), 9);
    EXPECT_EQ(PlayerDataContext().Load()->coin->Value(), 7);
    EXPECT_EQ(me().TakeSavingNotice(), "ui_toast_save_failed");
    me().AddResourceValue(PropertyResourceType::Coin, 1);
    EXPECT_EQ(log.TakeErrors("Error saving data: "), 1);
    // A third failure in a row is logged but brings no second notice; the next one comes when a
    // save succeeds.
    EXPECT_EQ(me().TakeSavingNotice(), "");

    setrlimit(RLIMIT_FSIZE, &usual);
    me().Save();
    me().Save();
    EXPECT_EQ(PlayerDataContext().Load()->coin->Value(), 10);
    EXPECT_EQ(me().TakeSavingNotice(), "ui_toast_save_restored");
    EXPECT_EQ(me().TakeSavingNotice(), "");
}

TEST_F(SaveFileTest, ADamagedFileStopsTheStartAndStaysAsItIs) {
    // A first start writes nothing until something changes.
    EXPECT_FALSE(std::filesystem::exists(PlayerDataContext::DataPath()));
    me().Save();
    const std::string good = ReadFile(PlayerDataContext::DataPath());
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1;

    for (const std::string& damaged : {std::string(), good.substr(0, good.size() - 5), flipped, std::string("hello")}) {
        WriteFileSafely(PlayerDataContext::DataPath(), damaged);
        EXPECT_THAT([this] { Restart(); }, ThrowsError("Cannot load the save file"));
        // The refused file must survive byte for byte; overwriting it with a new player would
        // destroy what could still be recovered.
        EXPECT_EQ(ReadFile(PlayerDataContext::DataPath()), damaged);
    }
}

TEST_F(SaveFileTest, JsonThatDoesNotFitIsRefusedWithItsPlace) {
    // 3000000000 exceeds INT32_MAX (2147483647), and 18446744073709551615 would wrap to -1 in an
    // int64; both must be refused rather than cut. The path leads to the faulty value, list index
    // included, as in cards: 0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[]", "expected an object"},
        {"{", "its record is damaged at byte 2"},
        {R"({"cards": [null]})", "cards: 0: expected an object"},
        {R"({"coin": {"Value": 3000000000}})", "coin: Value: expected a smaller number"},
        {R"({"currentItemId": 18446744073709551615})", "expected a smaller number"},
        {R"({"exp": {"Value": 1e300}})", "expected a smaller number"},
        {R"({"currentStageId": 1.5})", "expected a whole number"},
        {R"({"boxViewedIds": [true, true, true, true]})", "boxViewedIds"},
        {R"({"NoDropProb": {"x": 1}})", "NoDropProb"},
        {R"({"RecoverEnergyFullDateTime": "2030-1-1"})", "is not a date"},
        {R"({"isMusicOn": "yes"})", "isMusicOn"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&json = json] { PlayerDataContext::FromJson(json); }, ThrowsError(message)) << json;
    }
}

TEST_F(SaveFileTest, ASaveThatLacksAnyMemberStartsAndOnlyOneWithNoneThatTheRecordKnowsIsRefused) {
    const auto whole = nlohmann::json::parse(JsonOf(player()));
    for (const auto& member : whole.items()) {
        for (const bool isNull : {false, true}) {
            nlohmann::json damaged = whole;
            if (isNull) {
                damaged[member.key()] = nullptr;
            } else {
                damaged.erase(member.key());
            }
            damaged["unknown"] = {1, 2};
            me().Player = PlayerDataContext::FromJson(damaged.dump());
            me().InitData();
            EXPECT_EQ(me().GetPlayerLineupPosition(), Vec2(0)) << member.key();
            EXPECT_TRUE(FindById(*me().GetCurrentLineup()->cards, me().GetPlayerHero()->id)) << member.key();
            me().ClearAllBattleData();
        }
    }
    // Null counts as absent, so a null coin holds nothing known. Accepting such texts would start
    // a new player in place of the saved one.
    for (const std::string text : {"", "{}", R"({"unknown": 1})", R"({"coin": null})"}) {
        EXPECT_THAT([&] { PlayerDataContext::FromJson(text); }, ThrowsError("The save holds no record")) << text;
    }
}

TEST_F(SaveFileTest, WhatARecordNoLongerHoldsIsFoundByItsPlace) {
    // Differences of form pass: 0.1 against the same float widened to a double, trailing zeros of
    // a second, a Type beside a Value. A new member passes at the top but is reported deeper down
    // (a/y). Lists are compared by index, so dropping 2 from [1, 2, 3] moves 3 to index 1 and
    // empties index 2: a/1 and a/2.
    const std::vector<std::array<std::string, 3>> cases{
        {R"({"a": 1})", R"({"a": 1, "b": 2})", ""},
        {R"({"a": 0.1})", R"({"a": 0.10000000149011612})", ""},
        {R"({"a": "2030-01-01T00:00:00.5000Z"})", R"({"a": "2030-01-01T00:00:00.5Z"})", ""},
        {R"({"a": {"Value": 3}})", R"({"a": {"Value": 3, "Type": "int"}})", ""},
        {R"({"a": 1})", R"({"a": 2})", "a"},
        {R"({"a": 1, "b": 2})", R"({"a": 1})", "b"},
        {R"({"a": null})", R"({"a": {"Value": 0, "Type": "int"}})", "a"},
        {R"({"a": {"x": 1}})", R"({"a": {"x": 1, "y": 0}})", "a/y"},
        {R"({"a": [1, 2, 3]})", R"({"a": [1, 3]})", "a/1, a/2"},
        {R"({"a": []})", R"({"a": [{"id": 1}]})", "a/0"},
        {R"({"a": {"b": 5}})", R"({"a": {"b": 4}})", ""},
    };
    constexpr std::array<std::string_view, 1> IGNORED{"a/b"};
    for (const auto& [original, written, places] : cases) {
        EXPECT_EQ(Join(FindChanges(original, written, IGNORED, 5), ", "), places) << original << " " << written;
    }
}

/// Replaces leaves and drops members of a record at random, with the values that damage and tampering bring most.
class RecordShaker {
public:
    // The seed alone decides the damage, so a failing seed can be replayed, though another
    // standard library may draw differently from it.
    explicit RecordShaker(uint32_t seed) : _random(seed) {}

    void Shake(nlohmann::json& node) {
        if (node.is_object()) {
            for (auto member = node.begin(); member != node.end();) {
                if (Chance(0.002)) {
                    member = node.erase(member);
                } else {
                    // The step comes before the descent, and erase returns the next member, so
                    // both paths move on exactly once. Lists keep their length; only their
                    // contents are shaken.
                    Shake(*member++);
                }
            }
        } else if (node.is_array()) {
            for (nlohmann::json& item : node) Shake(item);
        } else if (Chance(0.004)) {
            node = AnyValue();
        }
    }

private:
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }

    template <class T>
    T Pick(std::initializer_list<T> values) {
        return values.begin()[std::uniform_int_distribution<size_t>(0, values.size() - 1)(_random)];
    }

    nlohmann::json AnyValue() {
        switch (std::uniform_int_distribution(0, 5)(_random)) {
            case 0: return Pick<int64_t>({0, -1, 1, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX, 200004, 999999});
            // 1e-45 sits at the smallest float, 3.4e38 just under the largest and 3.5e38 past it.
            case 1: return Pick<double>({-0.0, 0.5, 1e-45, 3.4e38, 3.5e38, 1e300, -1.7e308});
            case 2: return Pick<bool>({true, false});
            case 3: return nullptr;
            case 4:
                return Pick<const char*>(
                    {"", "x", "\xC3\xA9t\xC3\xA9", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999Z"});
            default:
                return Format("{0:04}-{1:02}-{2:02}T{3:02}:00:00.5Z", std::uniform_int_distribution(0, 9999)(_random),
                              std::uniform_int_distribution(1, 12)(_random),
                              std::uniform_int_distribution(1, 28)(_random),
                              std::uniform_int_distribution(0, 23)(_random));
        }
    }

    std::mt19937 _random;
};

TEST_F(SaveFileTest, AnyRecordThatLoadsSavesAndLoadsAsTheSameRecord) {
    constexpr int TRIALS = 400;
    const auto whole = nlohmann::json::parse(ReadFile(SourceFolder() / "tests/player/mid_journey_save.json"));
    int loaded = 0;
    for (uint32_t seed = 0; seed < TRIALS; ++seed) {
        nlohmann::json shaken = whole;
        RecordShaker(seed).Shake(shaken);
        std::shared_ptr<PlayerInfo> record;
        try {
            record = PlayerDataContext::FromJson(shaken.dump());
        } catch (const Error&) {
            continue;  // refused: nothing is written
        }
        ++loaded;
        // Compared with the record as loaded, not with the shaken JSON, because loading may fill
        // in what was dropped.
        const std::string saved = JsonOf(*record);
        EXPECT_EQ(JsonOf(*PlayerDataContext::Decode(PlayerDataContext::Encode(*record))), saved) << "seed " << seed;
    }
    // Guards against an empty test: if nearly all were refused, the loop would prove nothing. More
    // than 40 of 400 must load.
    EXPECT_GT(loaded, TRIALS / 10) << loaded;
}

TEST_F(SaveFileTest, ClearingTheDataTakesThePreferencesOnlyWhenAsked) {
    engine->GetPreferences().SetInt("kept", 1);
    PlayerDataContext::ClearData(false);
    EXPECT_FALSE(PlayerDataContext().Load());
    EXPECT_TRUE(engine->GetPreferences().HasKey("kept"));
    me().ClearData();
    EXPECT_FALSE(engine->GetPreferences().HasKey("kept"));
}

}  // namespace
}  // namespace hx
