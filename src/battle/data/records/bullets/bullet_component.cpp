/*
 * Sets a bullet up from its template and flow, smooths its flight direction and passes hit queries
 * on to the shared BulletCollisionData under its bulletId. That id must be set before hits are
 * recorded, or they are filed under 0.
 */
#include "battle/data/records/bullets/bullet_component.h"

#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/trigger_template.h"

namespace hx {

void BulletComponent::Load(const ExecutionCreateBulletTemplateData& templateData, const ActionFlow& flow) {
    templateId = templateData.ClipId;
    templateDataReference = &templateData;
    // Clears the old searchRadius, which Load would leave in place for a shape that has none of
    // its own.
    bulletCollision = {};
    // The ratio is the value captured in the flow: at 1.5 a radius of 2 becomes 3.
    bulletCollision.Load(templateData,
                         flow.capture.attributeContainer.GetFloatValue(AttributeType::SkillRadiusIncreased));
    actionFlow = flow;
    if (flow.isAttack() && flow.canPenetration) isPenetrationBullet = true;
    coolDown = templateData.TriggerTemplateData().InitCoolDownTime;
}

void BulletComponent::SetSmoothedFlyDir(Vec3 direction) {
    constexpr float OLD_DIRECTION_WEIGHT = 5;
    // From (1,0,0) towards (0,1,0), the sum (5,1,0) turns about 11 of the 90 degrees. The first
    // call, with no old direction, takes the new one whole.
    _smoothedFlyDir = Normalize(direction + OLD_DIRECTION_WEIGHT * _smoothedFlyDir);
}

float BulletComponent::GetTriggerTimeWithTarget(const BulletCollisionData& collisionData, Entity target) const {
    float time = 0;
    collisionData.TryGetCollision(bulletId, target, time);
    return time;
}

Entity BulletComponent::GetLastHitEntity(const BulletCollisionData& collisionData) const {
    Entity victim;
    collisionData.TryGetLastHitEntity(bulletId, victim);
    return victim;
}

void BulletComponent::RecordCollisionTime(BulletCollisionData& collisionData, Entity target, float time) const {
    collisionData.AddCollision(bulletId, target, time);
}

void BulletComponent::RecordCollisionTime(BulletCollisionData& collisionData, std::span<const Entity> targets,
                                          float time) const {
    collisionData.AddCollision(bulletId, targets, time);
}

void BulletComponent::RecordDeadPosition(Vec3 position) {
    targetDeadPosition = position;
    targetIsLost = true;
}

}  // namespace hx
