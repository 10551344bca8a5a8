#include "engine/text/line_breaks.h"

#include <algorithm>
#include <future>
#include <memory>
#include <string_view>

#include <linebreak.h>
#include <thai/thwbrk.h>

namespace hx {
namespace {

bool IsThai(char32_t code) { return code >= U'\u0E01' && code <= U'\u0E5B'; }

bool IsHangul(char32_t code) { return code >= U'\uAC00' && code <= U'\uD7A3'; }

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u00A0' || code == U'\u3000'; }

/// A stand-in that no line may start with.
constexpr utf32_t NON_STARTER = U'\u30FD';

std::vector<bool> FindUnicodeBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    // Korean is written with spaces and reads better in whole words, so its syllables pose as letters.
    std::vector<utf32_t> codes(text.begin(), text.end());
    std::ranges::replace_if(codes, IsHangul, U'a');
    // Japanese is broken by the strict rule, which keeps small kana and the long vowel mark off the start of a line.
    std::ranges::replace_if(codes, IsSmallKana, NON_STARTER);
    std::vector<char> verdicts(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, verdicts.data());

    std::vector<bool> breakAfter;
    breakAfter.reserve(verdicts.size());
    for (const char verdict : verdicts) {
        breakAfter.push_back(verdict == LINEBREAK_ALLOWBREAK || verdict == LINEBREAK_MUSTBREAK);
    }
    return breakAfter;
}

struct DeleteDictionary {
    void operator()(ThBrk* dictionary) const { th_brk_delete(dictionary); }
};
using ThaiDictionary = std::unique_ptr<ThBrk, DeleteDictionary>;

/// The dictionary of Thai words, or null when it cannot be read. Reading it takes some 4 ms, a fifth of the frame that
/// first lays out the screen in Thai, so it is read on a thread of its own from the first text that is broken into
/// lines, long before a player picks the language.
const std::shared_future<ThaiDictionary>& ThaiWords() {
    static const std::shared_future<ThaiDictionary> dictionary =
        std::async(std::launch::async, [] { return ThaiDictionary(th_brk_new(nullptr)); }).share();
    return dictionary;
}

void AddThaiWordBreaks(const std::wstring& run, size_t runStart, std::vector<bool>& breakAfter) {
    ThBrk* dictionary = ThaiWords().get().get();
    if (!dictionary) return;

    std::vector<int> wordStarts(run.size());
    wordStarts.resize(std::max(0, th_brk_wc_find_breaks(dictionary, run.c_str(), wordStarts.data(), run.size())));
    for (const int start : wordStarts) {
        if (start > 0) breakAfter.at(runStart + start - 1) = true;
    }
}

}  // namespace

bool IsSmallKana(char32_t code) {
    static constexpr std::u32string_view SMALL = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｰ";
    return SMALL.find(code) != std::u32string_view::npos || (code >= U'\u31F0' && code <= U'\u31FF') ||
           (code >= U'ｧ' && code <= U'ｯ');
}

bool CannotStartLine(char32_t code) {
    static constexpr std::u32string_view CLOSING =
        U",.:;!?%)]}、。，．：；！？％）」』】〕〉》〗〙〟・ヽヾゝゞ々〻‼⁇⁈⁉؟،؛٪»›”’ๆฯ";
    return CLOSING.find(code) != std::u32string_view::npos || IsSmallKana(code);
}

namespace {

bool CannotEndLine(char32_t code) {
    static constexpr std::u32string_view OPENING = U"([{¿¡«‹“„「『【〔〈《〖〘〝";
    return OPENING.find(code) != std::u32string_view::npos;
}

/// Keeps punctuation with the word that it belongs to, across the blanks between them, as in French « deux ».
void KeepPunctuationWithItsWord(const std::u32string& text, std::vector<bool>& breakAfter) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && CannotStartLine(text[i])) {
            size_t before = i - 1;
            while (before > 0 && IsBlank(text[before])) breakAfter[before--] = false;
            if (text[before] != U'\n') breakAfter[before] = false;
        }
        if (CannotEndLine(text[i])) {
            for (size_t after = i; after < text.size() && (after == i || IsBlank(text[after])); ++after) {
                breakAfter[after] = false;
            }
        }
    }
}

}  // namespace

std::vector<bool> FindLineBreaks(const std::u32string& text) {
    ThaiWords();
    std::vector<bool> breakAfter = FindUnicodeBreaks(text);
    auto run = std::ranges::find_if(text, IsThai);
    while (run != text.end()) {
        const auto runEnd = std::find_if_not(run, text.end(), IsThai);
        AddThaiWordBreaks(std::wstring(run, runEnd), run - text.begin(), breakAfter);
        run = std::find_if(runEnd, text.end(), IsThai);
    }
    KeepPunctuationWithItsWord(text, breakAfter);
    return breakAfter;
}

}  // namespace hx
