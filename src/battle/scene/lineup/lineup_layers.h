#pragma once

#include <cstdint>

namespace hx {

/// The layers by which rays tell the parts of the lineup apart. Templates write them as numbers.
struct LineupLayers {
    /// The models.
    static constexpr int Formation = 8;
    /// The ground of the grid, its cells, and the margin of a rectangular area.
    static constexpr int PlacementGrid = 9;
    static constexpr int PlacementHexCell = 10;
    static constexpr int PlacementGridOver = 11;

    static constexpr uint32_t MODEL_MASK = 1U << Formation;
    static constexpr uint32_t GRID_MASK = 1U << PlacementGrid | 1U << PlacementHexCell;
};

}  // namespace hx
