/*
 * Reduces the camera's position to a coarse square and, when that square changes, walks the grid
 * between the corners of the view.
 */
#include "battle/presentation/scenery/ground_tiles.h"

#include "battle/presentation/battle_camera_controller.h"

namespace hx {

bool GroundTiles::VisitIfMoved(const BattleCameraController& rig, int checkSize, float tileSize, int margin,
                               const std::function<void(Int2)>& visit) {
    const Vec3 cell = rig.GetTransform().Position() / static_cast<float>(checkSize);
    const Int2 index{ToInt(cell.x), ToInt(cell.z)};
    if (std::exchange(_currentIndex, index) == index) return false;

    const Vec3 first = rig.viewPointBottomLeft / tileSize;
    const Vec3 last = rig.viewPointTopRight / tileSize;
    // Both ends round outwards: with tiles of 6, a view from x = -7 to 13 and a margin of 1,
    // columns -3 to 4 are visited.
    for (int column = FloorToInt(first.x) - margin; column <= CeilToInt(last.x) + margin; ++column) {
        for (int row = FloorToInt(first.z) - margin; row <= CeilToInt(last.z) + margin; ++row) visit({column, row});
    }
    return true;
}

}  // namespace hx
