#pragma once

#include <span>
#include <vector>

namespace hx {

/// Takes apart a list in which each package is its length followed by that many relic ids. A last package that is cut
/// short keeps what there is of it.
std::vector<std::vector<int>> SplitRelicPackages(std::span<const int> list);

}  // namespace hx
