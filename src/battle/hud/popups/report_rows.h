#pragma once

#include <vector>

#include "battle/hud/popups/battle_report_view.h"
#include "ui/cells/list_report_item_view.h"

namespace hx {

class BattleStatistics;

/// One row for each unit that nobody summoned, best first. What a summon did counts for the first summoner of its
/// chain.
std::vector<ListReportItemView::ViewModel> MakeReportRows(const BattleStatistics& statistics,
                                                          BattleReportView::SortType sortType);

}  // namespace hx
