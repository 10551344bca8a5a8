#include "engine/text/line_breaks.h"

#include <algorithm>
#include <future>
#include <memory>
#include <string_view>

#include <thai/thwbrk.h>
#include <unicode/brkiter.h>
#include <unicode/uscript.h>

#include "engine/core/error.h"

namespace hx {
namespace {

bool IsThai(char32_t code) { return code >= U'\u0E01' && code <= U'\u0E5B'; }

bool IsHangul(char32_t code) { return code >= U'\uAC00' && code <= U'\uD7A3'; }

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u00A0' || code == U'\u3000'; }

bool IsHiragana(char32_t code) { return code >= U'\u3041' && code <= U'\u309F'; }

/// The middle dot, which the block of katakana holds too, is punctuation.
bool IsKatakana(char32_t code) {
    return (code >= U'\u30A0' && code <= U'\u30FF' && code != U'・') || (code >= U'\u31F0' && code <= U'\u31FF') ||
           (code >= U'ｦ' && code <= U'ﾝ');
}

bool IsKanji(char32_t code) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(code), &status) == USCRIPT_HAN;
}

/// Chinese has no kana, and Japanese seldom goes a sentence without them.
bool IsJapanese(std::u32string_view paragraph) {
    return std::ranges::any_of(paragraph, [](char32_t code) { return IsHiragana(code) || IsKatakana(code); });
}

/// ICU's line breakers, each opened once on every thread that breaks lines, as one walks a single text at a time.
/// Japanese is cut between phrases, and every other text by the common rules, which keep small kana and the long vowel
/// mark off the start of a line.
class UnicodeBreaker {
public:
    static icu::BreakIterator& Common() {
        thread_local const std::unique_ptr<icu::BreakIterator> breaker = Open(icu::Locale::getRoot());
        return *breaker;
    }

    static icu::BreakIterator& JapanesePhrases() {
        thread_local const std::unique_ptr<icu::BreakIterator> breaker = Open(icu::Locale("ja@lw=phrase"));
        return *breaker;
    }

private:
    static std::unique_ptr<icu::BreakIterator> Open(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> breaker(icu::BreakIterator::createLineInstance(locale, status));
        if (U_FAILURE(status) || !breaker) {
            throw Error("Cannot open the line breaker for {0}: {1}", locale.getName(), u_errorName(status));
        }
        return breaker;
    }
};

/// Marks where a line may end inside one paragraph, which begins at `offset` in the text.
void AddUnicodeBreaks(icu::BreakIterator& breaker, std::u32string_view paragraph, size_t offset,
                      std::vector<bool>& breakAfter) {
    icu::UnicodeString units;
    std::vector<size_t> characterOfUnit;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        // Korean is written with spaces and reads better in whole words, so its syllables pose as letters; Thai
        // poses too, as its dictionary cuts it.
        const char32_t code = paragraph[i];
        units.append(static_cast<UChar32>(IsHangul(code) || IsThai(code) ? U'a' : code));
        characterOfUnit.resize(units.length(), i);
    }
    breaker.setText(units);
    for (int32_t end = breaker.next(); end != icu::BreakIterator::DONE; end = breaker.next()) {
        if (end > 0) breakAfter.at(offset + characterOfUnit.at(end - 1)) = true;
    }
}

/// A line may start with hiragana after hiragana, a blank or the punctuation that closes a clause. After a kanji, a
/// katakana word, a number or a closing bracket, hiragana end that word or are the particle that belongs to it.
bool MayPrecedeHiragana(char32_t code) {
    static constexpr std::u32string_view CLAUSE_ENDS = U"、。，．！？!?,.…‥：；";
    return IsHiragana(code) || IsBlank(code) || CLAUSE_ENDS.find(code) != std::u32string_view::npos;
}

/// Mends the phrases where the breaker parts a word: it now and then starts a line with the kana that end the word
/// before, as in 置|こう, or leaves one kanji of a compound alone, as in 跳|弾 and 被|ダメージ.
void KeepJapaneseWordsWhole(std::u32string_view paragraph, size_t offset, std::vector<bool>& breakAfter) {
    const auto breaksAfter = [&](size_t i) { return breakAfter[offset + i]; };
    for (size_t i = 1; i < paragraph.size(); ++i) {
        if (IsHiragana(paragraph[i]) && !MayPrecedeHiragana(paragraph[i - 1])) breakAfter[offset + i - 1] = false;
    }
    for (size_t i = 0; i + 1 < paragraph.size(); ++i) {
        const bool standsAlone = IsKanji(paragraph[i]) && (i == 0 || breaksAfter(i - 1)) && breaksAfter(i);
        if (standsAlone && (IsKanji(paragraph[i + 1]) || IsKatakana(paragraph[i + 1]))) breakAfter[offset + i] = false;
    }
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

/// The dictionary keeps whole more of the game's words than ICU's does, and never starts a line with a letter that
/// carries the mark of silence, as ICU's does in ฮีล|เลอ|ร์.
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
    std::vector<bool> breakAfter(text.size(), false);
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find(U'\n', begin), text.size() - 1) + 1;
        const std::u32string_view paragraph = std::u32string_view(text).substr(begin, end - begin);
        if (IsJapanese(paragraph)) {
            AddUnicodeBreaks(UnicodeBreaker::JapanesePhrases(), paragraph, begin, breakAfter);
            KeepJapaneseWordsWhole(paragraph, begin, breakAfter);
        } else {
            AddUnicodeBreaks(UnicodeBreaker::Common(), paragraph, begin, breakAfter);
        }
        begin = end;
    }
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
