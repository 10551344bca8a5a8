#pragma once

#include <span>
#include <vector>

#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/point_grid.h"

namespace hx {

/// Finds agents, whatever their layers. It is a singleton record of NavigationSystem: take it by reference.
///
/// A search action has `Execute(Entity, const AgentBody&, const AgentShape&, const LocalTransform&)`, and is handed
/// the records as they are now. Searches only read, so several threads may run them at once.
class SpatialPartition {
public:
    explicit SpatialPartition(const World& world);
    SpatialPartition(SpatialPartition&&) = default;
    SpatialPartition& operator=(SpatialPartition&&) = default;

    /// Visits every agent, oldest first, until `Execute` returns true.
    template <class Action>
    void Scan(Action& action) const {
        bool isDone = false;
        _world->Each<const AgentShape, const AgentBody, const LocalTransform>(
            [&](Entity entity, const AgentShape& shape, const AgentBody& body, const LocalTransform& transform) {
                if (!isDone) isDone = action.Execute(entity, body, shape, transform);
            });
    }

    /// Visits every agent whose circle touched the sphere at the last Rebuild, and others nearby; the action applies
    /// its own exact test.
    template <class Action>
    void QuerySphere(Vec3 center, float radius, Action& action) const {
        _grid.EachStretch({center.x, center.z}, radius + _largestRadius, [&](uint32_t begin, uint32_t end) {
            for (uint32_t position = begin; position < end; ++position) {
                const Entity entity = _entities[_grid.Order()[position]];
                const AgentBody* body = _bodies.TryGet(entity);
                const AgentShape* shape = _shapes.TryGet(entity);
                const LocalTransform* transform = _transforms.TryGet(entity);
                if (body && shape && transform) action.Execute(entity, *body, *shape, *transform);
            }
        });
    }

    /// Files every agent under the cell where it stands. Each navigation step ends with this.
    void Rebuild();
    /// The same, from the grid of a crowd's agents' places, in the order in which the world walks them, once they have
    /// stepped. When the agents to file are not those, it files them as Rebuild does.
    void Rebuild(std::span<const Entity> agents, const PointGrid& placesGrid, float largestRadius);

private:
    const World* _world;
    Lookup<const AgentBody> _bodies;
    Lookup<const AgentShape> _shapes;
    Lookup<const LocalTransform> _transforms;
    std::vector<Entity> _entities;
    std::vector<Vec2> _positions;
    PointGrid _grid;
    float _largestRadius = 0;
    /// Whether the last rebuild filed a crowd's agents, and how often shapes had been added or removed by then.
    bool _areAgentsFiled = false;
    uint64_t _filedShapeChanges = 0;
};

}  // namespace hx
