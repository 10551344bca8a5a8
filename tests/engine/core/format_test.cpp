/*
 * Pins down the text that Format makes for numbers, dates, enums and booleans, and how the text
 * helpers read numbers and UTF-8. Bad patterns throw an Error, whereas unreadable numbers give an
 * empty result and broken UTF-8 gives replacement characters.
 */
#include "engine/core/format.h"

#include "engine/core/text_utils.h"
#include "support/engine_test.h"

namespace hx {
namespace {

enum class Season { Spring, Summer, Winter = 100 };

TEST(Format, FillsPlaceholdersInEveryStyle) {
    const DateTime moment = FromCalendar({2031, 2, 3, 4, 5, 6, std::chrono::milliseconds(78)});
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0}-{1}", "a", 2), "2-a-2"},
        {Format("{{{0}}} {1} {2}", 1, true, false), "{1} True False"},
        {Format("{0:D2}:{1:D2}:{2:D2}", 7, 123, -7), "07:123:-07"},
        {Format("{0:N0} {1:N0} {2:N0}", 1234567, -999, 999.5), "1,234,567 -999 1,000"},
        {Format("{0} {1} {2:F1} {3:P0}", 0.15f, 3.f, 0.25, 0.5f), "0.15 3 0.3 50%"},
        {Format("{0:0.##} {1:0.##} {2:00}", 1.5, 20, 3), "1.5 20 03"},
        {Format("{0:yyyy-MM-dd HH:mm:ss.fff}", moment), "2031-02-03 04:05:06.078"},
        {Format("{0} {1} {2}", Season::Summer, Season::Winter, static_cast<Season>(9)), "Summer Winter 9"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesBadPatterns) {
    for (const char* pattern : {"{1}", "{-1}", "{}", "{name}", "{0", "0}"}) {
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
    }
}

TEST(TextUtils, ReadsNumbersWhole) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", "1.5", "150*AP", "0x10", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"inf", "nan", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(TextUtils, DecodesUtf8AndSurvivesDamage) {
    const std::string text = "aé果😀";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The emoji takes two UTF-16 units, the other three characters one each.
    EXPECT_EQ(Utf16Length(text), 5U);
    // An overlong zero and a character cut off after two of its three bytes each become one
    // U+FFFD, and the x between them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\x80x\xE6\x9E"), U"\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace hx
