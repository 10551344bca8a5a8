#pragma once

#include <functional>

#include "engine/core/math.h"

namespace hx {

class BattleCameraController;

/// Follows the camera over a grid of tiles, and tells which are in view whenever it has moved far enough.
class GroundTiles {
public:
    /// Visits the tiles in view and `margin` more on each side, column by column, unless the camera is still in the
    /// same square of `checkSize`. Returns whether it did.
    bool VisitIfMoved(const BattleCameraController& rig, int checkSize, float tileSize, int margin,
                      const std::function<void(Int2 tile)>& visit);

private:
    Int2 _currentIndex{INT32_MAX, INT32_MAX};
};

}  // namespace hx
