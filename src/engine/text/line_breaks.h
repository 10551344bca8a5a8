#pragma once

#include <string>
#include <vector>

namespace hx {

/// For each character, whether a line may end with it. Thai, which has no spaces, is cut between dictionary words.
std::vector<bool> FindLineBreaks(const std::u32string& text);

}  // namespace hx
