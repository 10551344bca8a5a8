/*
 * Shapes amounts and texts for display without any shared state; ToPascalCase builds on
 * FirstUpper, so a change to word boundaries reaches both.
 */
#include "app/util/extension_text.h"

#include <cctype>
#include <utility>

#include "engine/core/text_utils.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

/// Bytes beyond ASCII belong to letters, and so continue a word.
bool ContinuesWord(unsigned char byte) { return std::isalnum(byte) || byte == '\'' || !isascii(byte); }

}  // namespace

std::string Extension::Format(int num) {
    constexpr int THOUSAND = 1000;
    constexpr int MILLION = 1'000'000;
    // A unit is used from ten of it on, so that at least two digits show.
    constexpr int LEAST_UNITS = 10;
    // Integer division does the cutting, so 19,999 gives "19K". Negative amounts fail both tests
    // and are written in full.
    if (num >= LEAST_UNITS * MILLION) return hx::Format("{0:N0}M", num / MILLION);
    if (num >= LEAST_UNITS * THOUSAND) return hx::Format("{0:N0}K", num / THOUSAND);
    return hx::Format("{0:N0}", num);
}

std::string Extension::TextTruncate(std::string_view text, int maxLength, std::string_view endWith) {
    // An empty text passes on to the end, where only endWith is added. A negative maxLength
    // compares as below any length instead of wrapping.
    if (!text.empty() && std::cmp_less_equal(Utf16Length(text), maxLength)) return std::string(text);

    std::string kept;
    int length = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        const std::string bytes = EncodeUtf8({&character, 1});
        // A character that needs two units is kept whole or dropped whole. endWith is not counted,
        // so the result can exceed maxLength.
        length += static_cast<int>(Utf16Length(bytes));
        if (length > maxLength) break;
        kept += bytes;
    }
    // If only blanks were kept, the search gives npos, and adding one wraps to 0, which clears
    // them.
    kept.erase(kept.find_last_not_of(" \t\r\n") + 1);
    return kept.append(endWith);
}

std::string Extension::ReplaceChangeLine(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\\r", "\r"), "\\n", "\n");
}

std::string Extension::FirstUpper(std::string_view source) {
    std::string text = ToLower(source);
    bool isWithinWord = false;
    for (char& letter : text) {
        if (!isWithinWord && letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        // An underscore ends a word, while digits and apostrophes continue it, so "don't" gives
        // "Don't".
        isWithinWord = ContinuesWord(letter);
    }
    return text;
}

std::string Extension::ToPascalCase(std::string_view input, bool isKeepSeparator) {
    // Separators are removed last because FirstUpper needs them to find where words start.
    return isKeepSeparator ? FirstUpper(input) : ReplaceAll(FirstUpper(input), "_", "");
}

void Extension::SetTextValue(const Ref<Text>& label, const FormatArgument& value) {
    if (label) label->SetText(ToText(value));
}

}  // namespace hx
