#pragma once

#include <cstdint>

namespace hx {

/// Makes the ids of new cards and items: one above the largest that the player holds.
class LocalIDGenerate {
public:
    static constexpr int64_t PlayerAvatarID = 100000;
    static constexpr int64_t PlayerCardID = 200000;
    static constexpr int64_t PlayerItemID = 0;

    static int64_t GeneratePlayerAvatarID();
    static int64_t GeneratePlayerCardID();
    /// Relics, consumables and owned equipment share one sequence.
    static int64_t GeneratePlayerItemID();
};

}  // namespace hx
