/*
 * Pins down the small helpers with fixed inputs and exact results: random numbers, the cipher,
 * texts, the choice of language, log lines and timers. Most tests call a helper directly and
 * compare; the logger is given a set start time, and the timers are run by letting engine time
 * pass. Several of the expected values, such as the random sequences and the cipher bytes, must
 * stay the same for good, since another program can be held against them.
 */
#include <fmt/format.h>

#include "app/base/logging/log_manager.h"
#include "app/base/util/random_x.h"
#include "app/language/language_tools.h"
#include "app/util/extension_text.h"
#include "app/util/timer_manager.h"
#include "app/util/utils_cipher.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, RandomXGivesItsKnownSequence) {
    RandomX random;
    // The elements of a braced list are evaluated from left to right, so the vector holds the
    // three draws in their order.
    const auto three = [&] { return std::vector{random.GetRand(), random.GetRand(), random.GetRand()}; };
    random.SetSeed(0);
    EXPECT_EQ(three(), (std::vector{38, 7719, 21238}));
    // These are the first numbers of the same generator for the seed 1, which is also what the
    // digits add up to as four 32-bit numbers that wrap around.
    random.SetSeed("FFFFFFFF-0000-0001-0000-000000000001");
    EXPECT_EQ(three(), (std::vector{41, 18467, 6334}));
    // With 31 digits the text is one short; in the next line the length of 32 is right but 'g' is
    // no hexadecimal digit.
    EXPECT_THAT([&] { random.SetSeed(std::string(31, '0')); }, ThrowsError("fewer"));
    EXPECT_THAT([&] { random.SetSeed(std::string(31, '0') + 'g'); }, ThrowsError("hexadecimal"));
}

TEST_F(UtilsTest, TheCipherPadsItsKeyAndRefusesWhatItCannotDo) {
    const auto hex = [](std::string_view bytes) {
        std::string text;
        // Without the cast a byte above 7f could be negative and would be printed with a minus
        // sign.
        for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        return text;
    };
    // Made by a separate cipher program, with the key padded by '0' to 32 bytes and the shipped vector.
    const std::string sealed = Utils::EncryptAES("sixteen letters.", "key");
    // Sixteen letters fill a block exactly, and the result still has 32 bytes: a whole block of
    // padding is added. The 21 bytes below also grow to 32.
    EXPECT_EQ(hex(sealed), "95f473c56caaf2da6db8bf46df8221b6686a9497a66950c2f5af7f858151c56d");
    EXPECT_EQ(hex(Utils::EncryptAES("A save of 21 bytes...", "key")),
              "51cd182d4c517d287ecc3622ea065730daae42773a142f8ca7664c09e6bd4a80");
    // "key" and 29 zeros make 32 characters, just what the padding of the short key gives;
    // anything beyond them does not count.
    EXPECT_EQ(Utils::DecryptAES(sealed, "key" + std::string(29, '0') + "ignored"), "sixteen letters.");

    // A wrong key is noticed by the padding that comes out. A length that is no multiple of 16, as
    // in the next line, ends in the same error.
    EXPECT_THAT([&] { Utils::DecryptAES(sealed, "other"); }, ThrowsError("padding"));
    EXPECT_THAT([&] { Utils::DecryptAES(sealed.substr(1), "key"); }, ThrowsError("padding"));
    EXPECT_THAT([] { Utils::DecryptAES("", "key"); }, ThrowsError("cipherText"));
    EXPECT_THAT([] { Utils::EncryptAES("", "key"); }, ThrowsError("plainText"));
    // Two characters of three bytes each: filled up to 32 characters they take 36 bytes, which is
    // no AES key size.
    EXPECT_THAT([] { Utils::EncryptAES("text", "钥匙"); }, ThrowsError("valid size"));
}

TEST_F(UtilsTest, TextsComeOutAsScreensExpect) {
    // Numbers are cut and not rounded: 10,999 gives 10K. Lengths are counted in characters and not
    // bytes, so four Chinese ones fit into 4; the emoji does not fit into the one place left after
    // "a" and is dropped whole. A trailing space goes before the mark is added, and an apostrophe
    // starts no new word.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Extension::Format(9999), "9,999"},
        {Extension::Format(10999), "10K"},
        {Extension::Format(9'999'999), "9,999K"},
        {Extension::Format(12'345'678), "12M"},
        {Extension::TextTruncate("one two three", 4, "~"), "one~"},
        {Extension::TextTruncate("森林之路", 4, "~"), "森林之路"},
        {Extension::TextTruncate("a😀b", 2, "~"), "a~"},
        {Extension::TextTruncate("", 4, "~"), "~"},
        {Extension::ReplaceChangeLine("a\\nb"), "a\nb"},
        {Extension::FirstUpper("THE wolf's den"), "The Wolf's Den"},
        {Extension::ToPascalCase("hp_bar"), "HpBar"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(UtilsTest, ANewPlayersLanguageFollowsTheDeviceOnlyForSimplifiedChineseAndKorean) {
    using enum LanguageType;
    // The script decides before the region: zh-Hans-HK is Simplified. "kok" begins like Korean but
    // is another language, so comparing the first two letters would not do. An empty locale gives
    // English.
    const std::map<std::string, LanguageType> cases{
        {"zh_CN.UTF-8", Chinese}, {"zh", Chinese},      {"zh-Hans-HK", Chinese},
        {"zh_TW", English},       {"zh-Hant", English}, {"ko_KR", Korean},
        {"kok_IN", English},      {"fr_FR", English},   {"", English}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageTools::GetLanguageType(locale), language) << locale;
}

TEST_F(UtilsTest, ALoggerWritesWhateverItIsGivenWithTimeLevelAndName) {
    platform.startTime = FromCalendar({2024, 3, 2, 9, 5, 3, std::chrono::milliseconds(7)});
    DefaultLogFactory factory;
    const ILog& logger = factory.GetLogger(typeid(RandomX));
    // The level is set after the logger was handed out and still governs its answers.
    factory.Level = Level::INFO;
    EXPECT_TRUE(logger.IsInfoEnabled() && !logger.IsDebugEnabled());

    // The level is not applied when writing: a debug line appears although IsDebugEnabled is
    // false. Callers who want to save the work must ask first.
    logger.DebugFormat("Hello {0}", 1);
    EXPECT_TRUE(log.Saw("2024-03-02 09:05:03.007 [DEBUG] RandomX - Hello 1"));
    logger.Fatal("abc", Error("why"));
    EXPECT_EQ(log.TakeErrors("[FATAL] RandomX - abc Exception:why"), 1);
}

TEST_F(UtilsTest, TimersKeepTheirCountAndClockAndFailAlone) {
    std::string calls;
    TimerManager& timers = TimerManager::Instance();
    timers.StartTimer([&] { calls += 's'; }, 1, 2);
    // A count below zero that is not FOREVER never fires, so '!' must not turn up.
    timers.StartTimer([&] { calls += '!'; }, 1, -2);
    timers.StartTimerRealTime([&] { calls += 'r'; }, 1, 3);
    // This timer would go on for ever, but one error in ten seconds shows that it ends with its
    // first exception, without stopping the others.
    timers.StartTimerRealTime([] { throw Error("broken timer"); }, 1, TimerManager::FOREVER);

    // While the scale is 0 only the real-time timers advance and write "rrr"; the scaled one
    // begins afterwards and adds "ss".
    Time::SetScale(0);
    RunSeconds(5);
    Time::SetScale(1);
    RunSeconds(5);
    EXPECT_EQ(calls, "rrrss");
    EXPECT_EQ(log.TakeErrors("broken timer"), 1);
}

}  // namespace
}  // namespace hx
