/*
 * Lays copies of a tile over the cells in view whenever the camera enters another check square.
 * Each layout fills the list of copies from the front, adds more if it runs out, and hides those
 * left over for later use.
 */
#include "battle/presentation/scenery/tile_looped_map.h"

#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"

namespace hx {

REGISTER_COMPONENT(TileLoopedMap);

void TileLoopedMap::Describe(Fields& fields) {
    fields("tileTemplate", _tileTemplate)("tileSize", _tileSize)("minCheckSize", _minCheckSize);
}

void TileLoopedMap::Start() { _tileTemplate->SetActive(false); }

void TileLoopedMap::UpdateTileIndex() {
    if (!_world) return;
    const Ref<BattleStageCamera> scene = BattleStageCamera::Of(*_world);
    if (!scene || !scene->CameraRig()) return;
    BattleCameraController& rig = *scene->CameraRig();
    rig.UpdateViewInfo();  // the rig may have been put elsewhere since it last looked

    const auto size = static_cast<float>(_tileSize);
    size_t placed = 0;
    const auto place = [&](Int2 index) {
        GameObject& tile = GetTile(placed++);
        tile.SetActive(true);
        // With a tile size of 6, cell (2, -1) lies at x = 12, z = -6.
        tile.GetTransform().SetPosition(Vec3(index.x, 0, index.y) * size);
    };
    // If the camera is still in its square, `placed` is 0, and going on would hide the whole
    // ground.
    if (!_view.VisitIfMoved(rig, _minCheckSize, size, 1, place)) return;
    for (const Ref<GameObject>& spare : std::span(_allTiles).subspan(placed)) spare->SetActive(false);
}

GameObject& TileLoopedMap::GetTile(size_t number) {
    // Numbers are asked for in order from 0, so one new copy is enough to make the index valid.
    if (number >= _allTiles.size()) {
        _allTiles.push_back(_tileTemplate->Clone(GetTransform()));
        _allTiles.back()->GetTransform().SetRotation(QUAT_IDENTITY);
    }
    return *_allTiles[number];
}

}  // namespace hx
