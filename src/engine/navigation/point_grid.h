#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace hx {

/// Points on a plane, sorted into square cells. It is rebuilt whole, into the same arrays, whenever they have moved.
class PointGrid {
public:
    /// The least and the most x of a rectangle, then its least and most y.
    using Bounds = float __attribute__((ext_vector_type(4)));

    /// The cells as the last rebuild left them, taken by value. A loop that looks up many places through them keeps
    /// them in registers, where it would read the grid's own afresh after each store that it makes.
    class Cells {
    public:
        /// Calls `visit(begin, end)` with the stretches of Order that cover the rectangle, row by row.
        template <class Visit>
        [[gnu::always_inline]] void EachStretch(Bounds bounds, Visit&& visit) const {
            if (_cellStarts == nullptr) return;
            // The first and last column and row at once, each worked out as CellAt would on its own.
            const Bounds offsets = (bounds - _origins) * _cellsPerUnit;
            const Bounds inside = Choose(offsets > 0, offsets, Bounds(0));
            const LaneInts cells = __builtin_convertvector(Choose(_lastCells < inside, _lastCells, inside), LaneInts);
            // A row's stretch runs from its first column's start to the start after its last column.
            const int width = cells[1] + 1 - cells[0];
            const int last = cells[3] * _columns + cells[0];
            for (int first = cells[2] * _columns + cells[0]; first <= last; first += _columns) {
                visit(_cellStarts[first], _cellStarts[first + width]);
            }
        }

        /// The same for the rectangle from `low` to `high`.
        template <class Visit>
        [[gnu::always_inline]] void EachStretch(Vec2 low, Vec2 high, Visit&& visit) const {
            EachStretch(Bounds{low.x, high.x, low.y, high.y}, visit);
        }

    private:
        friend class PointGrid;
        using LaneInts = int32_t __attribute__((ext_vector_type(4)));

        /// `yes` where `answers` is all ones, `no` where it is zero.
        static Bounds Choose(LaneInts answers, Bounds yes, Bounds no) {
            return std::bit_cast<Bounds>((answers & std::bit_cast<LaneInts>(yes)) |
                                         (~answers & std::bit_cast<LaneInts>(no)));
        }

        /// In the lanes of the bounds: the x of the origin twice, then its y twice.
        Bounds _origins;
        /// The last column twice, then the last row twice.
        Bounds _lastCells;
        /// In every lane.
        Bounds _cellsPerUnit;
        int _columns;
        /// None while the grid holds no points.
        const uint32_t* _cellStarts;
    };

    void Rebuild(std::span<const Vec2> points);

    /// The indices of the points, cell by cell; within a cell they keep their order.
    const std::vector<uint32_t>& Order() const { return _order; }

    Cells GetCells() const {
        Cells cells;
        const auto lastColumn = static_cast<float>(_columns - 1);
        const auto lastRow = static_cast<float>(_rows - 1);
        cells._origins = {_origin.x, _origin.x, _origin.y, _origin.y};
        cells._lastCells = {lastColumn, lastColumn, lastRow, lastRow};
        cells._cellsPerUnit = Bounds(_cellsPerUnit);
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
    /// Turns counts into running sums, in place.
    static void SumCounts(std::span<uint32_t> counts);

    Vec2 _origin{0, 0};
    float _cellsPerUnit = 1;
    int _columns = 1;
    int _rows = 1;
    std::vector<uint32_t> _cellOfPoint;
    std::vector<uint32_t> _cellStarts;
    std::vector<uint32_t> _order;
};

}  // namespace hx
