#pragma once

#include <string_view>
#include <vector>

namespace hx {

/// The sounds that the rules asked for since the presentation last played them, by the paths of their clips, which
/// are the battle's own constants. The world holds the one record.
struct BattleSounds {
    std::vector<std::string_view> asked;
};

}  // namespace hx
