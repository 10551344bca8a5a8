#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace hx {

/// Points on a plane, sorted into square cells. It is rebuilt whole, into the same arrays, whenever they have moved.
class PointGrid {
public:
    void Rebuild(std::span<const Vec2> points);

    /// The indices of the points, cell by cell; within a cell they keep their order.
    const std::vector<uint32_t>& Order() const { return _order; }

    /// Calls `visit(begin, end)` with the stretches of Order that cover the square of half-width `reach`.
    template <class Visit>
    void EachStretch(Vec2 center, float reach, Visit&& visit) const {
        if (_order.empty()) return;
        // In locals, as a visit that stores what it finds would otherwise make the compiler read them afresh for
        // each row.
        const uint32_t* const cellStarts = _cellStarts.data();
        const int columns = _columns;
        const int firstColumn = Column(center.x - reach);
        const int lastColumn = Column(center.x + reach);
        const int lastRow = Row(center.y + reach);
        for (int row = Row(center.y - reach); row <= lastRow; ++row) {
            const uint32_t* const rowStarts = cellStarts + row * columns;
            visit(rowStarts[firstColumn], rowStarts[lastColumn + 1]);
        }
    }

private:
    void FitCells(std::span<const Vec2> points);
    int Column(float x) const { return CellAt(x - _origin.x, _columns); }
    int Row(float y) const { return CellAt(y - _origin.y, _rows); }

    /// Whatever lies outside the grid, or is no number, falls into a border cell. Without branches, so that a loop over
    /// many points can work out several at once.
    int CellAt(float offset, int cellCount) const {
        const float cell = offset * _cellsPerUnit;
        const float inside = cell > 0 ? cell : 0;
        return static_cast<int>(std::min(inside, static_cast<float>(cellCount - 1)));
    }

    Vec2 _origin{0, 0};
    float _cellsPerUnit = 1;
    int _columns = 1;
    int _rows = 1;
    std::vector<uint32_t> _cellOfPoint;
    std::vector<uint32_t> _cellStarts;
    std::vector<uint32_t> _order;
};

}  // namespace hx
