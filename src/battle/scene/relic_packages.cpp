/*
 * Walks the list from front to back, cutting off one package per round.
 */
#include "battle/scene/relic_packages.h"

#include <algorithm>

namespace hx {

std::vector<std::vector<int>> SplitRelicPackages(std::span<const int> list) {
    std::vector<std::vector<int>> packages;
    while (!list.empty()) {
        // For [3, 7, 8] this is min(3, 2) = 2, giving {7, 8}. A length of 0 gives an empty
        // package.
        const size_t length = std::min(static_cast<size_t>(list.front()), list.size() - 1);
        const std::span<const int> relics = list.subspan(1, length);
        packages.emplace_back(relics.begin(), relics.end());
        list = list.subspan(1 + length);
    }
    return packages;
}

}  // namespace hx
