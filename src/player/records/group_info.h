#pragma once

#include "player/records/record_fwd.h"

namespace hx {

/// The level to which the player has upgraded one group of partners.
struct GroupInfo {
    explicit GroupInfo(int groupId = 0) : configId(groupId) {}

    void Describe(Fields& fields);

    /// Coins for the next level; 0 when the price table has no such level.
    int UpgradPrice() const;
    bool IsMaxLevel() const;
    bool CanUpgrad(int coin) const { return coin >= UpgradPrice(); }

    int configId;
    int level = 0;
};

}  // namespace hx
