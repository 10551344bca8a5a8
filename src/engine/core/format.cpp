/*
 * Builds text from a pattern and a list of arguments. FormatList copies plain characters and
 * passes what stands between two braces to RenderPlaceholder, which finds the argument by its
 * index and splits off the style. Render then lets the type held in the variant choose a
 * RenderValue overload. Dates and whole numbers treat some styles themselves; the other number
 * styles meet in Styled, which builds on Fixed. Bad patterns and unknown number styles throw.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr int DEFAULT_DECIMALS = 2;
constexpr int MAX_DIGITS = 99;
constexpr size_t GROUP_SIZE = 3;

// The number after the style's letter, held to 0 to 99 so that a pattern cannot ask for endless
// padding: "D500" counts as 99. The style must not be empty, for substr(1) would throw.
int Digits(std::string_view style, int fallback) {
    return Clamp(ParseInt(style.substr(1)).value_or(fallback), 0, MAX_DIGITS);
}

/// Halves round away from zero, as people expect of a displayed number.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding comes first because fmt alone takes an exact half to the even digit: 0.125 at two
    // decimals becomes 12.5, then 13, then "0.13" and not "0.12". Adding 0.0 turns a negative zero
    // positive, so -0.001 shows as "0.00".
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string Grouped(std::string number) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    size_t end = std::min(number.find('.'), number.size());
    // Goes from right to left, so an insertion never shifts a place still to come: "1234567.89"
    // becomes "1234,567.89", then "1,234,567.89". The strict comparison keeps a comma from landing
    // right after the sign, as in "-123,456".
    while (end > firstDigit + GROUP_SIZE) {
        end -= GROUP_SIZE;
        number.insert(end, ",");
    }
    return number;
}

/// A picture such as "00" or "0.##": a 0 is a digit that always shows, a # one that shows unless it is zero.
std::string Pictured(double value, std::string_view picture) {
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    auto optionalDigits = std::ranges::count(fraction, '#');
    // Works on the magnitude, so that the padding below goes in front of the digits and the sign
    // in front of both.
    std::string text = Fixed(std::abs(value), static_cast<int>(std::ranges::count(fraction, '0') + optionalDigits));
    // Drops at most as many zeros as there are # signs, so the places asked for with 0 stay. With
    // "0.##", 2.5 goes from "2.50" to "2.5", and 3 from "3.00" to "3." and then, without its
    // point, to "3".
    for (; optionalDigits > 0 && text.ends_with('0'); --optionalDigits) text.pop_back();
    if (text.ends_with('.')) text.pop_back();

    const auto leastDigits = static_cast<size_t>(std::ranges::count(picture.substr(0, point), '0'));
    const size_t digits = std::min(text.find('.'), text.size());
    if (digits < leastDigits) text.insert(0, leastDigits - digits, '0');
    return value < 0 ? "-" + text : text;
}

// The style must not be empty, since its first character is read at once; both callers deal with
// an empty one before. P multiplies by 100 before it rounds, so 0.256 with "P0" gives "26%".
std::string Styled(double value, std::string_view style) {
    switch (style.front()) {
        case 'F':
        case 'f': return Fixed(value, Digits(style, DEFAULT_DECIMALS));
        case 'N':
        case 'n': return Grouped(Fixed(value, Digits(style, DEFAULT_DECIMALS)));
        case 'P':
        case 'p': return Fixed(value * 100, Digits(style, DEFAULT_DECIMALS)) + "%";
        case '0':
        case '#': return Pictured(value, style);
        default: throw Error("Unknown number style \"{0}\"", style);
    }
}

// Truth values, characters, vectors and named enumerators are already text by now, so a style has
// no effect on them.
std::string RenderValue(const std::string& value, std::string_view /*style*/) { return value; }

std::string RenderValue(DateTime value, std::string_view style) {
    return FormatDate(value, style.empty() ? "yyyy-MM-dd HH:mm:ss" : style);
}

std::string RenderValue(int64_t value, std::string_view style) {
    if (style.empty()) return std::to_string(value);
    switch (style.front()) {
        case 'D':
        // The width counts the sign, so a negative number gets one more place: -5 with "D2" gives
        // "-05".
        case 'd': return fmt::format("{:0{}}", value, std::max(1, Digits(style, 1) + (value < 0 ? 1 : 0)));
        // Negative numbers show their 64-bit two's complement, so -1 gives sixteen F's whatever
        // integer type it came from.
        case 'X': return fmt::format("{:0{}X}", static_cast<uint64_t>(value), std::max(1, Digits(style, 1)));
        case 'x': return fmt::format("{:0{}x}", static_cast<uint64_t>(value), std::max(1, Digits(style, 1)));
        default: return Styled(static_cast<double>(value), style);
    }
}

template <std::floating_point T>
std::string RenderValue(T value, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The sum stays in T, so a float prints its own shortest digits, 0.1 and not those of the
    // nearest double; it also drops the sign of a negative zero.
    return style.empty() ? fmt::format("{}", value + T(0)) : Styled(value, style);
}

std::string RenderPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments,
                              std::string_view pattern) {
    // Only the first colon splits, so "0:HH:mm" keeps "HH:mm" as its style. Without a colon the
    // position is the end, and the style comes out empty.
    const size_t colon = std::min(inside.find(':'), inside.size());
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || static_cast<size_t>(*index) >= arguments.size()) {
        throw Error("No argument for {{{0}}} in \"{1}\"", inside, pattern);
    }
    return arguments[*index].Render(inside.substr(std::min(colon + 1, inside.size())));
}

}  // namespace

FormatArgument::FormatArgument(Vec2 value) : _value(fmt::format("({:.2f}, {:.2f})", value.x, value.y)) {}
FormatArgument::FormatArgument(Vec3 value)
    : _value(fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z)) {}
FormatArgument::FormatArgument(Int2 value) : _value(fmt::format("({}, {})", value.x, value.y)) {}

std::string FormatArgument::Render(std::string_view style) const {
    return std::visit([style](const auto& value) { return RenderValue(value, style); }, _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        const bool isBrace = character == '{' || character == '}';
        const bool isDoubled = i + 1 < pattern.size() && pattern[i + 1] == character;
        // A doubled brace is written once and its twin skipped, so "{{0}}" gives "{0}" without
        // looking up an argument.
        if (!isBrace || isDoubled) {
            text += character;
            if (isBrace) ++i;
            continue;
        }
        // The nearest closing brace ends the placeholder, so a style cannot contain one.
        const size_t close = pattern.find('}', i);
        if (character == '}' || close == std::string_view::npos) throw Error("Unmatched brace in \"{0}\"", pattern);
        text += RenderPlaceholder(pattern.substr(i + 1, close - i - 1), arguments, pattern);
        i = close;
    }
    return text;
}

}  // namespace hx
