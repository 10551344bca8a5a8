#pragma once

#include <vector>

#include "battle/presentation/scenery/ground_tiles.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Ground without an end: copies of one tile, laid out anew under the camera as it moves.
class TileLoopedMap final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The world whose camera the ground follows; until it is given, the ground stays where it was laid.
    void SetWorld(World& world) { _world = WorldRef(world); }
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
    WorldRef _world;
};

}  // namespace hx
