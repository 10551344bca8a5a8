#pragma once

#include <vector>

#include "battle/data/component_lookup_container.h"

namespace hx {

class BulletCollisionData;
class SpatialPartition;
struct ExecutionCreateBulletTemplateData;
struct TriggerTemplateData;

/// Tags a bullet that waits at its goal while its arrival animation plays.
struct BulletAnimationUpdateComponent {};

/// What the bullets of one frame share.
struct BulletFrame {
    const ComponentLookupContainer& lookup;
    const SpatialPartition& spatial;
    BulletCollisionData& hitMemory;

    /// Reused for each bullet's search.
    std::vector<Entity>& touched;
    float deltaTime;
    float gameTime;

    /// The fight is decided, and every bullet ends with this step.
    bool isWaitDeath;
};

/// One frame of one bullet: it moves, may hit, may bounce on, and may end.
class BulletUpdateJob {
public:
    BulletUpdateJob(const BulletFrame& frame, Entity entity, BulletComponent& bullet, LocalTransform& transform);

    void Execute();

private:
    bool MustWaitForAnimation() const;

    /// Whether it may hit in this frame.
    bool UpdateBulletTrigger() const;
    bool IsTriggerDue() const;

    /// These return whether anything was hit.
    bool TriggerBullet();
    bool TriggerTarget();
    bool TriggerCollision();

    bool HitsByCollision() const;
    bool MayHit(Entity unit) const;

    /// Whether it has run its course, leaving bounces aside.
    bool UpdateBulletDestroy(bool hasHit) const;
    bool IsPenetrationSpent(bool hasHit) const;

    /// Sends a bouncing bullet on after a hit. False when its bouncing is over.
    bool UpdateBulletBounce(bool hasHit);
    Entity FindBounceTarget() const;
    void DestroyBullet() const;

    const BulletFrame& _frame;
    const ComponentLookupContainer& _lookup;
    Entity _entity;
    BulletComponent& _bullet;
    LocalTransform& _transform;
    const ExecutionCreateBulletTemplateData& _row;
    const TriggerTemplateData& _trigger;
    float _oldLifeTime;
    bool _isArrive = false;
};

}  // namespace hx
