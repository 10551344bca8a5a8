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
    /// The cells as the last rebuild left them, taken by value. A loop that looks up many places through them keeps
    /// them in registers, where it would read the grid's own afresh after each store that it makes.
    class Cells {
    public:
        /// Calls `visit(begin, end)` with the stretches of Order that cover the rectangle from `low` to `high`, row by
        /// row.
        template <class Visit>
        void EachStretch(Vec2 low, Vec2 high, Visit&& visit) const {
            if (_cellStarts == nullptr) return;
            const int firstColumn = Column(low.x);
            const int lastColumn = Column(high.x);
            const int lastRow = Row(high.y);
            for (int row = Row(low.y); row <= lastRow; ++row) {
                const uint32_t* const rowStarts = _cellStarts + row * _columns;
                visit(rowStarts[firstColumn], rowStarts[lastColumn + 1]);
            }
        }

    private:
        friend class PointGrid;
        int Column(float x) const { return CellAt(x - _origin.x, _cellsPerUnit, _lastColumn); }
        int Row(float y) const { return CellAt(y - _origin.y, _cellsPerUnit, _lastRow); }

        Vec2 _origin;
        float _cellsPerUnit;
        float _lastColumn;
        float _lastRow;
        int _columns;
        /// None while the grid holds no points.
        const uint32_t* _cellStarts;
    };

    void Rebuild(std::span<const Vec2> points);

    /// The indices of the points, cell by cell; within a cell they keep their order.
    const std::vector<uint32_t>& Order() const { return _order; }

    Cells GetCells() const {
        Cells cells;
        cells._origin = _origin;
        cells._cellsPerUnit = _cellsPerUnit;
        cells._lastColumn = static_cast<float>(_columns - 1);
        cells._lastRow = static_cast<float>(_rows - 1);
        cells._columns = _columns;
        cells._cellStarts = _order.empty() ? nullptr : _cellStarts.data();
        return cells;
    }

    /// Calls `visit(begin, end)` with the stretches of Order that cover the square of half-width `reach`.
    template <class Visit>
    void EachStretch(Vec2 center, float reach, Visit&& visit) const {
        GetCells().EachStretch(center - reach, center + reach, visit);
    }

private:
    /// Whatever lies outside a row of `lastCell + 1` cells, or is no number, falls into a border cell. Without
    /// branches, so that a loop over many points can work out several at once.
    static int CellAt(float offset, float cellsPerUnit, float lastCell) {
        const float cell = offset * cellsPerUnit;
        const float inside = cell > 0 ? cell : 0;
        return static_cast<int>(std::min(inside, lastCell));
    }

    void FitCells(std::span<const Vec2> points);
    int Column(float x) const { return CellAt(x - _origin.x, _cellsPerUnit, static_cast<float>(_columns - 1)); }
    int Row(float y) const { return CellAt(y - _origin.y, _cellsPerUnit, static_cast<float>(_rows - 1)); }

    Vec2 _origin{0, 0};
    float _cellsPerUnit = 1;
    int _columns = 1;
    int _rows = 1;
    std::vector<uint32_t> _cellOfPoint;
    std::vector<uint32_t> _cellStarts;
    std::vector<uint32_t> _order;
};

}  // namespace hx
