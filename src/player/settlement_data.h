#pragma once

#include <memory>
#include <vector>

#include "player/records/record_fwd.h"

namespace hx {

class BattleStatistics;

/// What a journey leaves the player, as the settlement screen shows it.
struct SettlementData {
    bool isWin = false;
    /// Coins picked up on the way.
    int coin = 0;
    /// The journey's money, already converted to coins.
    int currency = 0;
    int surviveDays = 0;
    int curDiff = 0;
    int curStage = 0;
    std::vector<EquipmentPtr> equipments;
    /// The ledger of the journey's last fight, for its report.
    std::shared_ptr<const BattleStatistics> statistics;
};

}  // namespace hx
