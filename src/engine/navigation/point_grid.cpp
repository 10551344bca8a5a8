#include "engine/navigation/point_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace hx {
namespace {

constexpr float SMALLEST_CELL = 1;

/// Scattered points get larger cells, so that a rebuild costs no more than the points do.
constexpr float MOST_CELLS_PER_POINT = 8;

/// Points beyond this do not stretch the grid.
constexpr float WORLD_LIMIT = 100000;

}  // namespace

void PointGrid::Rebuild(std::span<const Vec2> points) {
    _order.resize(points.size());
    if (points.empty()) return;
    FitCells(points);

    _cellOfPoint.resize(points.size());
    _cellStarts.assign(static_cast<size_t>(_columns) * _rows + 1, 0);
    // In locals, as a store of a cell could otherwise be any of the grid's fields, and make the compiler read them
    // afresh for each point.
    const Vec2 origin = _origin;
    const float cellsPerUnit = _cellsPerUnit;
    const int columns = _columns;
    const auto lastColumn = static_cast<float>(_columns - 1);
    const auto lastRow = static_cast<float>(_rows - 1);
    uint32_t* const cellOfPoint = _cellOfPoint.data();
    for (size_t index = 0; index < points.size(); ++index) {
        cellOfPoint[index] = CellAt(points[index].y - origin.y, cellsPerUnit, lastRow) * columns +
                             CellAt(points[index].x - origin.x, cellsPerUnit, lastColumn);
    }
    for (const uint32_t cell : _cellOfPoint) ++_cellStarts[cell];
    // The sums are the cells' ends; filling each cell from the back turns them into its start.
    SumCounts(_cellStarts);
    for (auto index = static_cast<uint32_t>(points.size()); index-- > 0;) {
        _order[--_cellStarts[_cellOfPoint[index]]] = index;
    }
}

void PointGrid::SumCounts(std::span<uint32_t> counts) {
    // Four at a time: each lane adds those before it in its four, then the sum of all the fours before.
    using Lanes = uint32_t __attribute__((ext_vector_type(4)));
    const Lanes none = 0;
    Lanes before = 0;
    size_t at = 0;
    for (; at + 4 <= counts.size(); at += 4) {
        Lanes sums;
        std::memcpy(&sums, &counts[at], sizeof sums);
        sums += __builtin_shufflevector(none, sums, 0, 4, 5, 6);
        sums += __builtin_shufflevector(none, sums, 0, 1, 4, 5);
        sums += before;
        std::memcpy(&counts[at], &sums, sizeof sums);
        before = __builtin_shufflevector(sums, sums, 3, 3, 3, 3);
    }
    for (uint32_t sum = before[0]; at < counts.size(); ++at) counts[at] = sum += counts[at];
}

void PointGrid::FitCells(std::span<const Vec2> points) {
    // Two points at once, the x and the y of each in lanes of their own, with no branch on each point. The least and
    // the most are the same whatever the order in which they are taken, but for which of two zeros is kept, and the
    // sign of a zero in the origin or the extent changes no cell.
    using Lanes = float __attribute__((ext_vector_type(4)));
    using LaneInts = int32_t __attribute__((ext_vector_type(4)));
    const auto choose = [](LaneInts answers, Lanes yes, Lanes no) {
        return std::bit_cast<Lanes>((answers & std::bit_cast<LaneInts>(yes)) |
                                    (~answers & std::bit_cast<LaneInts>(no)));
    };
    // A point outside stands in as the limit, which changes nothing; so the chain from one pair to the next is a
    // comparison and a choice. Two chains, each of every other pair, take turns, and meet at the end.
    const auto take = [&](Lanes pair, Lanes& lows, Lanes& highs) {
        const Lanes magnitudes = std::bit_cast<Lanes>(std::bit_cast<LaneInts>(pair) & 0x7FFFFFFF);
        const LaneInts isNear = magnitudes < WORLD_LIMIT;
        const LaneInts isInside = isNear & __builtin_shufflevector(isNear, isNear, 1, 0, 3, 2);
        const Lanes lowCandidates = choose(isInside, pair, Lanes(WORLD_LIMIT));
        const Lanes highCandidates = choose(isInside, pair, Lanes(-WORLD_LIMIT));
        lows = lowCandidates < lows ? lowCandidates : lows;
        highs = highs < highCandidates ? highCandidates : highs;
    };
    const auto pairAt = [&](size_t index) {
        Lanes pair;
        std::memcpy(&pair, &points[index], sizeof pair);
        return pair;
    };
    Lanes lows = WORLD_LIMIT;
    Lanes highs = -WORLD_LIMIT;
    Lanes otherLows = WORLD_LIMIT;
    Lanes otherHighs = -WORLD_LIMIT;
    size_t index = 0;
    for (; index + 4 <= points.size(); index += 4) {
        take(pairAt(index), lows, highs);
        take(pairAt(index + 2), otherLows, otherHighs);
    }
    if (index + 2 <= points.size()) {
        take(pairAt(index), lows, highs);
        index += 2;
    }
    // An odd one out is taken twice.
    if (index < points.size()) {
        take(Lanes{points[index].x, points[index].y, points[index].x, points[index].y}, lows, highs);
    }
    lows = otherLows < lows ? otherLows : lows;
    highs = highs < otherHighs ? otherHighs : highs;
    const Vec2 low(std::min(lows[0], lows[2]), std::min(lows[1], lows[3]));
    const Vec2 high(std::max(highs[0], highs[2]), std::max(highs[1], highs[3]));
    const Vec2 extent(std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f));
    const float mostCellsPerSide = std::sqrt(MOST_CELLS_PER_POINT * static_cast<float>(points.size()));
    _origin = low;
    _cellsPerUnit = 1 / std::max(SMALLEST_CELL, std::max(extent.x, extent.y) / mostCellsPerSide);
    _columns = static_cast<int>(extent.x * _cellsPerUnit) + 1;
    _rows = static_cast<int>(extent.y * _cellsPerUnit) + 1;
}

}  // namespace hx
