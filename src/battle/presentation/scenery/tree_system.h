#pragma once

#include <map>
#include <utility>

#include "battle/presentation/scenery/ground_tiles.h"
#include "engine/ecs/system.h"

namespace hx {

struct TreeComponent {};

/// Plants one tree at a random spot of each large tile that comes into view. A fight does not run it, since it draws
/// from the battle's generator.
class TreeSystem final : public System {
public:
    void UpdateGenerateTree();
    /// Plants the tile's tree, unless it has one.
    void CheckTree(Int2 tiledPosition);

private:
    static constexpr float k_TreeSpawnRadius = 14;
    static constexpr int minCheckSize = 5;

    void GenerateTree(Int2 tiledPosition);

    GroundTiles _view;
    std::map<std::pair<int, int>, Entity> _trees;
};

}  // namespace hx
