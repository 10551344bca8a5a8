#include "engine/text/line_breaks.h"

#include <algorithm>
#include <memory>

#include <linebreak.h>
#include <thai/thwbrk.h>

namespace hx {
namespace {

bool IsThai(char32_t code) { return code >= U'\u0E01' && code <= U'\u0E5B'; }

bool IsHangul(char32_t code) { return code >= U'\uAC00' && code <= U'\uD7A3'; }

std::vector<bool> FindUnicodeBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    // Korean is written with spaces and reads better in whole words, so its syllables pose as letters.
    std::vector<utf32_t> codes(text.begin(), text.end());
    std::ranges::replace_if(codes, IsHangul, U'a');
    std::vector<char> verdicts(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, verdicts.data());

    std::vector<bool> breakAfter;
    breakAfter.reserve(verdicts.size());
    for (const char verdict : verdicts) {
        breakAfter.push_back(verdict == LINEBREAK_ALLOWBREAK || verdict == LINEBREAK_MUSTBREAK);
    }
    return breakAfter;
}

void AddThaiWordBreaks(const std::wstring& run, size_t runStart, std::vector<bool>& breakAfter) {
    static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
    if (!dictionary) return;

    std::vector<int> wordStarts(run.size());
    wordStarts.resize(std::max(0, th_brk_wc_find_breaks(dictionary.get(), run.c_str(), wordStarts.data(), run.size())));
    for (const int start : wordStarts) {
        if (start > 0) breakAfter.at(runStart + start - 1) = true;
    }
}

}  // namespace

std::vector<bool> FindLineBreaks(const std::u32string& text) {
    std::vector<bool> breakAfter = FindUnicodeBreaks(text);
    auto run = std::ranges::find_if(text, IsThai);
    while (run != text.end()) {
        const auto runEnd = std::find_if_not(run, text.end(), IsThai);
        AddThaiWordBreaks(std::wstring(run, runEnd), run - text.begin(), breakAfter);
        run = std::find_if(runEnd, text.end(), IsThai);
    }
    return breakAfter;
}

}  // namespace hx
