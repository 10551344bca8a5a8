#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ecs/entity.h"

namespace hx {

/// Which bullet hit which unit, and when. There is one for the whole battle; only the main thread writes it.
class BulletCollisionData {
public:
    /// A second hit on a target overwrites its time.
    void AddCollision(std::int64_t bulletId, Entity target, float time);
    void AddCollision(std::int64_t bulletId, std::span<const Entity> targets, float time);

    /// Gives a split or bounced bullet its parent's memory.
    void CopyCollision(std::int64_t bulletId, std::int64_t newBulletId);

    /// These set their result to zero when there is no such hit.
    bool TryGetCollision(std::int64_t bulletId, Entity target, float& time) const;
    /// Despite its name, gives the bullet's first victim.
    bool TryGetLastHitEntity(std::int64_t bulletId, Entity& entity) const;

    /// The number of different units hit.
    int TryGetHitCount(std::int64_t bulletId) const;

    void RemoveBullet(std::int64_t bulletId);

private:
    struct Hit {
        Entity target;
        float time = 0;
    };
    /// A bullet's hits are in the order of their first occurrence.
    using HitMap = std::unordered_map<std::int64_t, std::vector<Hit>>;

    std::span<const Hit> HitsOf(std::int64_t bulletId) const;
    std::vector<Hit>& OpenHits(std::int64_t bulletId);

    HitMap collisionMap;
    /// The entries of removed bullets, kept so that a running fight allocates nothing.
    std::vector<HitMap::node_type> _spareEntries;
};

}  // namespace hx
