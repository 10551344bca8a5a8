#pragma once

#include <string>
#include <vector>

namespace hx {

/// For each character, whether a line may end with it. Japanese is cut between phrases, and Thai, which has no spaces,
/// between dictionary words.
std::vector<bool> FindLineBreaks(const std::u32string& text);

/// The small kana and the long vowel mark, which Japanese keeps off the start of a line.
bool IsSmallKana(char32_t code);
/// Closing punctuation and the marks that belong to the character before them, in every script.
bool CannotStartLine(char32_t code);

}  // namespace hx
