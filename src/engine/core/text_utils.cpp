/*
 * Reads numbers, cuts and joins strings, and converts between UTF-8 and code points. The decoder
 * and the encoder share two tables indexed by the number of bytes after the first, and each picks
 * its row by searching down from the longest form. Trim and Split return views, so the caller's
 * text must outlive their results; the functions that build text return strings of their own.
 */
#include "engine/core/text_utils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace hx {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr unsigned TAIL_BITS = 6;
constexpr unsigned TAIL_MASK = 0x3F;
constexpr unsigned TAIL_MARK = 0x80;
/// By the number of bytes that follow the first.
constexpr std::array<char32_t, 4> SMALLEST_CODE_POINT{0, 0x80, 0x800, 0x10000};
// Row 0 is zero, which ends the decoder's downward search for every byte and lets the encoder
// write ASCII unchanged.
constexpr std::array<unsigned, 4> LEAD_MARK{0, 0xC0, 0xE0, 0xF0};

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" is left whole and
    // fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end is compared to refuse a tail, as in "12px"; empty or out-of-range text sets the
    // error. `from_chars` reads "inf" and "nan" as floating-point values, hence the test for
    // finiteness.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Needs a text that is not empty. It takes at least one byte even from malformed input, which is
// what lets the loop in DecodeUtf8 end.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < TAIL_MARK) return lead;

    size_t tailCount = LEAD_MARK.size() - 1;
    while (lead < LEAD_MARK[tailCount]) --tailCount;
    // A byte from 0x80 to 0xBF can only continue a sequence, so one in first place is malformed.
    if (tailCount == 0) return REPLACEMENT;

    // For the bytes E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC, six bits at a time.
    char32_t code = lead - LEAD_MARK[tailCount];
    for (size_t i = 0; i < tailCount; ++i) {
        // The offending byte stays in the text and starts the next code point: C3 followed by "A"
        // gives U+FFFD and then "A".
        if (text.empty() || (static_cast<unsigned char>(text.front()) & ~TAIL_MASK) != TAIL_MARK) return REPLACEMENT;
        code = code << TAIL_BITS | (text.front() & TAIL_MASK);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // The minimum refuses overlong forms, such as C0 80 for zero. First bytes from F8 up pass the
    // table search, but their codes come out above the last code point and are refused here.
    return code < SMALLEST_CODE_POINT[tailCount] || code > LAST_CODE_POINT || isSurrogate ? REPLACEMENT : code;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    // For "  a b " the first is 2 and the last is 4, which leaves three characters. The last is
    // sure to exist once a first was found.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, even when empty: "a," gives two pieces, and
    // an empty text gives one.
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever without using up any text, so it changes nothing.
    // Replacements are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return result;
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        size_t tailCount = SMALLEST_CODE_POINT.size() - 1;
        while (code < SMALLEST_CODE_POINT[tailCount]) --tailCount;
        bytes += static_cast<char>(LEAD_MARK[tailCount] | code >> (TAIL_BITS * tailCount));
        while (tailCount-- > 0) bytes += static_cast<char>(TAIL_MARK | (code >> (TAIL_BITS * tailCount) & TAIL_MASK));
    }
    return bytes;
}

size_t Utf16Length(std::string_view utf8) {
    const std::u32string codes = DecodeUtf8(utf8);
    // Code points from 0x10000 up take two UTF-16 units, so each of them is counted once more.
    return codes.size() +
           std::ranges::count_if(codes, [](char32_t code) { return code >= SMALLEST_CODE_POINT.back(); });
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it must go to `free`. It is null on failure,
    // and then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "hx::", ""), "(anonymous namespace)::", "");
}

}  // namespace hx
