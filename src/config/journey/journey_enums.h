#pragma once

namespace hx {

enum class StageDifficulty { Simple, Normal, Elite, Hard, Hell };

/// The kind of a day's fight.
enum class BattleEventType { Default, Normal, Elite, Boss };

/// The kind of a day's encounter.
enum class ShopEventType { None, Shop, Witch, Recruit, Bonfire, Explorer };

/// What an answer to an exploration question costs.
enum class CostType {
    None,
    Gold,
    PartnerWithBelowLevel,
    PartnerFixedGroup,
    PartnerFixedId,
    RelicsRandom,
    RelicsFixedId
};

}  // namespace hx
