#pragma once

#include <vector>

#include "engine/ecs/system.h"

namespace hx {

/// A reserve of empty entities, from which bouncing bullets take the nodes of their chains. Main thread only.
class EntityCachePool {
public:
    EntityCachePool() = default;
    EntityCachePool(int initialPoolSize, World& world);

    /// Takes the oldest. Throws when the reserve is spent.
    Entity GetEntityFromPool();
    void FillPool(World& world);
    /// Forgets the entities without destroying them.
    void Clear() { EntityQueue.clear(); }

private:
    int initSize = 0;
    std::vector<Entity> EntityQueue;
};

/// Tops the reserve up at the start of every frame of a fight.
class EntityCacheSystem final : public System {
public:
    /// Empties the reserve, whose entities do not survive the clean-up between fights.
    static void Reset(World& world);
    static void Reset();

    EntityCachePool& GetEntityCachePool() { return _pool; }

    void OnUpdate() override;

private:
    void OnCreate() override;

    EntityCachePool _pool;
};

}  // namespace hx
