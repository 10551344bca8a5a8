/*
 * Makes the rows in three steps: summons are folded into their summoners, the fractions are filled
 * in, and the rows are sorted. The fractions have to wait for the folding, since they compare the
 * folded sums. A table of member pointers ties each figure to its fractions, so that the same
 * loops serve all three.
 */
#include "battle/hud/popups/report_rows.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "player/records/battle_statistics.h"

namespace hx {

namespace {

using Figure = int BattleStatisticsActor::*;
using Row = ListReportItemView::ViewModel;

/// One of the three figures, and the two fractions of it that a row shows.
struct Column {
    Figure figure;
    float Row::*ofBest;
    float Row::*ofTotal;
};

/// In the order of SortType.
constexpr std::array<Column, 3> COLUMNS{{
    {&BattleStatisticsActor::damageOutput, &Row::damageOutputPer, &Row::damageOutputTotalPer},
    {&BattleStatisticsActor::damageReceived, &Row::damageReceivePer, &Row::damageReceiveTotalPer},
    {&BattleStatisticsActor::healingOutput, &Row::healOutputPer, &Row::healOutputTotalPer},
}};

std::vector<Row> FoldSummonsIn(const BattleStatistics& statistics) {
    std::vector<Row> rows;
    // Summons are entered too, under their summoner's row, so a summon's own summon finds the same
    // row. Indices stay valid while the rows grow.
    std::map<std::int64_t, size_t> rowOfUnit;
    // A summoner appeared before its summons, so it has been given a row by the time they ask for it.
    for (const auto& [instId, actor] : statistics.actors) {
        const auto summoner = rowOfUnit.find(actor.summonFromInstId);
        // A unit whose summoner is not among those met so far gets a row of its own.
        if (summoner == rowOfUnit.end()) {
            rowOfUnit[instId] = rows.size();
            rows.push_back({.actor = actor});
            continue;
        }
        rowOfUnit[instId] = summoner->second;
        // A summoner with 100 damage and a summon with 40 end as one row with 140.
        for (const Column& column : COLUMNS) rows[summoner->second].actor.*column.figure += actor.*column.figure;
    }
    return rows;
}

void FillFractions(std::vector<Row>& rows, const Column& column) {
    // Starting at 1 keeps a column of zeros from dividing by 0. Figures of 300 and 100 give 1 and
    // 0.33 of the best, and 0.75 and 0.25 of the total.
    float best = 1;
    float total = 0;
    for (const Row& row : rows) {
        best = std::max(best, static_cast<float>(row.actor.*column.figure));
        total += static_cast<float>(row.actor.*column.figure);
    }
    for (Row& row : rows) {
        const auto figure = static_cast<float>(row.actor.*column.figure);
        row.*column.ofBest = figure / best;
        row.*column.ofTotal = total == 0 ? 0 : figure / total;
    }
}

}  // namespace

std::vector<Row> MakeReportRows(const BattleStatistics& statistics, BattleReportView::SortType sortType) {
    std::vector<Row> rows = FoldSummonsIn(statistics);
    for (const Column& column : COLUMNS) FillFractions(rows, column);
    const Figure key = COLUMNS.at(static_cast<size_t>(sortType)).figure;
    // The sort is stable, so rows with equal figures keep the ledger's order.
    std::ranges::stable_sort(rows, std::greater(), [key](const Row& row) { return row.actor.*key; });
    return rows;
}

}  // namespace hx
