#include "engine/navigation/point_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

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
    for (size_t index = 0; index < points.size(); ++index) {
        _cellOfPoint[index] = Row(points[index].y) * _columns + Column(points[index].x);
    }
    for (const uint32_t cell : _cellOfPoint) ++_cellStarts[cell];
    // The sums are the cells' ends; filling each cell from the back turns them into its start.
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    for (auto index = static_cast<uint32_t>(points.size()); index-- > 0;) {
        _order[--_cellStarts[_cellOfPoint[index]]] = index;
    }
}

void PointGrid::FitCells(std::span<const Vec2> points) {
    // Two points at once, the x and the y of each in lanes of their own, with no branch on each point. The least and
    // the most are the same whatever the order in which they are taken, but for which of two zeros is kept, and the
    // sign of a zero in the origin or the extent changes no cell.
    using Lanes = float __attribute__((ext_vector_type(4)));
    using LaneInts = int32_t __attribute__((ext_vector_type(4)));
    Lanes lows = WORLD_LIMIT;
    Lanes highs = -WORLD_LIMIT;
    const auto choose = [](LaneInts answers, Lanes yes, Lanes no) {
        return std::bit_cast<Lanes>((answers & std::bit_cast<LaneInts>(yes)) |
                                    (~answers & std::bit_cast<LaneInts>(no)));
    };
    // A point outside stands in as the limit, which changes nothing; so the chain from one pair to the next is a
    // comparison and a choice.
    const auto take = [&](Lanes pair) {
        const Lanes magnitudes = std::bit_cast<Lanes>(std::bit_cast<LaneInts>(pair) & 0x7FFFFFFF);
        const LaneInts isNear = magnitudes < WORLD_LIMIT;
        const LaneInts isInside = isNear & __builtin_shufflevector(isNear, isNear, 1, 0, 3, 2);
        const Lanes lowCandidates = choose(isInside, pair, Lanes(WORLD_LIMIT));
        const Lanes highCandidates = choose(isInside, pair, Lanes(-WORLD_LIMIT));
        lows = lowCandidates < lows ? lowCandidates : lows;
        highs = highs < highCandidates ? highCandidates : highs;
    };
    size_t index = 0;
    for (; index + 2 <= points.size(); index += 2) {
        Lanes pair;
        std::memcpy(&pair, &points[index], sizeof pair);
        take(pair);
    }
    // An odd one out is taken twice.
    if (index < points.size()) take(Lanes{points[index].x, points[index].y, points[index].x, points[index].y});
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
