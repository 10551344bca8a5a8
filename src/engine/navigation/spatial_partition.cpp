#include "engine/navigation/spatial_partition.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace hx {

// The agents are told from those filed by their bytes.
static_assert(std::has_unique_object_representations_v<Entity>);

SpatialPartition::SpatialPartition(const World& world)
    : _world(&world),
      _bodies(world.GetLookup<const AgentBody>()),
      _shapes(world.GetLookup<const AgentShape>()),
      _transforms(world.GetLookup<const LocalTransform>()) {}

void SpatialPartition::Rebuild() {
    _areAgentsFiled = false;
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

void SpatialPartition::Rebuild(std::span<const Entity> agents, const PointGrid& placesGrid, float largestRadius) {
    // Every agent has a shape and a place, so when those with a shape are the agents, in the same order, they are
    // what Rebuild would walk, and the crowd has just left them where it says. While no shape has been added or
    // removed since they last were, the same agents still are.
    const uint64_t shapeChanges = _shapes.Changes();
    const bool areTheFiledAgents =
        _areAgentsFiled && shapeChanges == _filedShapeChanges && agents.size() == _entities.size() &&
        (agents.empty() || std::memcmp(agents.data(), _entities.data(), agents.size_bytes()) == 0);
    if (!areTheFiledAgents) {
        size_t count = 0;
        bool areAgents = true;
        _world->Each<AgentShape>([&](Entity entity, const AgentShape&) {
            areAgents = areAgents && count < agents.size() && agents[count] == entity;
            ++count;
        });
        _areAgentsFiled = areAgents && count == agents.size();
        if (!_areAgentsFiled) return Rebuild();
        _filedShapeChanges = shapeChanges;
        _entities.assign(agents.begin(), agents.end());
    }
    _largestRadius = largestRadius;
    _grid = placesGrid;
}

}  // namespace hx
