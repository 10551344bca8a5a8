#pragma once

#include <vector>

#include "battle/presentation/scenery/ground_tiles.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Ground without an end: copies of one tile, laid out anew under the camera as it moves.
class TileLoopedMap final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void UpdateTileIndex();

private:
    void Start() override;
    void Update() override { UpdateTileIndex(); }
    GameObject& GetTile(size_t number);

    Ref<GameObject> _tileTemplate;
    int _tileSize = 6;
    int _minCheckSize = 2;
    GroundTiles _view;
    std::vector<Ref<GameObject>> _allTiles;
};

}  // namespace hx
