#pragma once

#include <cstdint>
#include <span>

#include "battle/data/records/bullets/bullet_collision.h"
#include "battle/data/records/bullets/bullet_collision_data.h"
#include "battle/data/records/skills/action_flow.h"

namespace hx {

/// A bullet: the flow it delivers, its hit shape and the state of its flight.
struct BulletComponent {
    /// The key of its hits in `BulletCollisionData`.
    std::int64_t bulletId = 0;
    /// The bullet that it split or bounced from; 0 for none.
    std::int64_t createFromBulletId = 0;
    int templateId = 0;
    const ExecutionCreateBulletTemplateData* templateDataReference = nullptr;

    /// Seconds flown.
    float lifeTime = 0;
    float coolDown = 0;
    /// Seconds for which it may not trigger again.
    float lastTriggerTime = 0;
    /// The clock of its arrival or trigger animation.
    float animationTime = 0;
    bool animationFinished = false;
    bool isAnimationTriggered = false;

    float initDistance = 0;
    BulletCollision bulletCollision;
    Entity lastHit;
    /// It flies on to `targetDeadPosition`.
    bool targetIsLost = false;
    /// It flies straight on, since `lifeTime` was `forceFlyStartTime`.
    bool forceFlyByDir = false;
    float forceFlyStartTime = 0;
    Vec3 targetDeadPosition{0};
    int bounceTimes = 0;
    /// The chain drawn between its bounce targets.
    Entity linkedEffectEntity;
    bool isBounceBullet = false;
    bool isPenetrationBullet = false;
    Vec3 _smoothedFlyDir{0};
    ActionFlow actionFlow;

    /// Fills a new bullet, its shape scaled by the caster's skill radius. `templateData` must be a baked record.
    void Load(const ExecutionCreateBulletTemplateData& templateData, const ActionFlow& flow);

    const ExecutionCreateBulletTemplateData& templateData() const { return *templateDataReference; }

    Vec3 smoothedFlyDir() const { return _smoothedFlyDir; }
    /// Turns only part of the way, which rounds a homing bullet's curves.
    void SetSmoothedFlyDir(Vec3 direction);

    /// 0 for a target that it has not hit.
    float GetTriggerTimeWithTarget(const BulletCollisionData& collisionData, Entity target) const;
    /// Its first victim, or null.
    Entity GetLastHitEntity(const BulletCollisionData& collisionData) const;
    void RecordCollisionTime(BulletCollisionData& collisionData, Entity target, float time) const;
    void RecordCollisionTime(BulletCollisionData& collisionData, std::span<const Entity> targets, float time) const;
    void RecordDeadPosition(Vec3 position);
    /// Forgets its hits.
    void Dispose(BulletCollisionData& collisionData) const { collisionData.RemoveBullet(bulletId); }
};

}  // namespace hx
