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

void SpatialPartition::Rebuild(std::span<const Entity> agents, std::span<const Vec2> places, float largestRadius) {
    // Every agent has a shape and a place, so when those with a shape are the agents, in the same order, they are
    // what Rebuild would walk, and the crowd has just left them where it says.
    size_t count = 0;
    bool areAgents = true;
    _world->Each<AgentShape>([&](Entity entity, const AgentShape&) {
        areAgents = areAgents && count < agents.size() && agents[count] == entity;
        ++count;
    });
    if (!areAgents || count != agents.size()) return Rebuild();
    _entities.assign(agents.begin(), agents.end());
    _largestRadius = largestRadius;
    _grid.Rebuild(places);
}

}  // namespace hx
