/*
 * Finds a language code in a fixed list and turns its index into the enum value.
 */
#include "config/language_code.h"

#include <algorithm>
#include <array>

namespace hx {
namespace {

/// In the order of LanguageType, from Chinese.
constexpr std::array<std::string_view, 16> CODES{"zh_CN", "zh_TW", "en_US", "fr", "vi", "ar", "de", "id",
                                                 "ja",    "ko",    "pt",    "tr", "es", "ru", "th", "it"};

}  // namespace

std::optional<LanguageType> LanguageOfCode(std::string_view code) {
    const auto found = std::ranges::find(CODES, code);
    if (found == CODES.end()) return std::nullopt;
    // Index 0 is Chinese, which is 1, so "fr" at index 3 gives 1 + 3 = 4, French.
    return static_cast<LanguageType>(static_cast<int>(LanguageType::Chinese) + (found - CODES.begin()));
}

}  // namespace hx
