#include "engine/navigation/spatial_partition.h"

#include <algorithm>

namespace hx {

SpatialPartition::SpatialPartition(const World& world)
    : _world(&world),
      _bodies(world.GetLookup<const AgentBody>()),
      _shapes(world.GetLookup<const AgentShape>()),
      _transforms(world.GetLookup<const LocalTransform>()) {}

void SpatialPartition::Rebuild() {
    _entities.clear();
    _positions.clear();
    _largestRadius = 0;
    _world->Each<AgentShape, LocalTransform>(
        [&](Entity entity, const AgentShape& shape, const LocalTransform& transform) {
            _entities.push_back(entity);
            _positions.emplace_back(transform.position.x, transform.position.z);
            _largestRadius = std::max(_largestRadius, shape.radius);
        });
    _grid.Rebuild(_positions);
}

}  // namespace hx
