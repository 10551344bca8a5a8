#pragma once

#include <string>
#include <string_view>

namespace hx {

/// Helpers that screens, the battle and the save file share, by topic: these are the scales, the roll and the search;
/// the pointer and the screen, the player's counters, the cipher and the shell each have a header of their own.
namespace Utils {

/// To and from ten-thousandths, and to and from per cent.
inline constexpr float I2FP = 10000;
inline constexpr float FP2I = 0.0001f;
inline constexpr float I2P = 100;
inline constexpr float P2I = 0.01f;

/// "Assets/Package/path/name.ext".
std::string ConcatBundlePath(std::string_view path, std::string_view name, std::string_view ext);
/// One draw of `RandomX`, from 0 to 1 with both ends, so that even a probability of 1 can fail.
bool CheckProbability(float probability);

/// The index of the element for which `compare` gives 0, or -1. It gives more than 0 for elements before that one.
template <class List, class Compare>
int BinarySearch(const List& list, Compare compare) {
    int low = 0;
    int high = static_cast<int>(list.size()) - 1;
    while (high >= low) {
        const int middle = low + (high - low) / 2;
        const auto order = compare(list[middle]);
        if (order == 0) return middle;
        if (order > 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}

}  // namespace Utils
}  // namespace hx
