#include "engine/navigation/point_grid.h"

#include <algorithm>
#include <cmath>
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
    Vec2 low(WORLD_LIMIT);
    Vec2 high(-WORLD_LIMIT);
    for (const Vec2& point : points) {
        if (!(std::abs(point.x) < WORLD_LIMIT && std::abs(point.y) < WORLD_LIMIT)) continue;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const Vec2 extent(std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f));
    const float mostCellsPerSide = std::sqrt(MOST_CELLS_PER_POINT * static_cast<float>(points.size()));
    _origin = low;
    _cellsPerUnit = 1 / std::max(SMALLEST_CELL, std::max(extent.x, extent.y) / mostCellsPerSide);
    _columns = static_cast<int>(extent.x * _cellsPerUnit) + 1;
    _rows = static_cast<int>(extent.y * _cellsPerUnit) + 1;
}

}  // namespace hx
