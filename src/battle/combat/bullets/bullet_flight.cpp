/*
 * Moves a bullet by one frame and returns whether it has reached its goal. UpdateBulletMove picks
 * the kind of flight from the row, unless FliesBlind demands a straight line, which never reports
 * an arrival. Homing flight keeps its progress on the bullet: a lost target leaves a position to
 * fly to, may switch the bullet to straight flight, or may be replaced by the nearest enemy.
 */
#include "battle/combat/bullets/bullet_flight.h"

#include "battle/data/ecs_helper.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/bone_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/combat_component.h"
#include "config/battle/execution_create_bullet_template.h"
#include "engine/core/error.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

// Straight flight without a goal. With a direction of length 1, a speed of 10 and a frame of 0.1,
// the bullet moves by 1. A bullet that faces the camera keeps the rotation it was created with.
void UpdateBulletMoveDir(BulletComponent& bullet, LocalTransform& transform, Vec3 direction, float deltaTime) {
    const ExecutionCreateBulletTemplateData& row = bullet.templateData();
    bullet.SetSmoothedFlyDir(direction);
    transform.position += direction * deltaTime * row.Speed;
    if (row.BulletRotateType != BulletRotateType::NoRotateFaceToCamera)
        transform.rotation = ECSHelper::GetRotationByDir(direction);
}

/// Takes a step towards the goal, or onto it when `arrives`.
void StepTowards(BulletComponent& bullet, LocalTransform& transform, Vec3 goal, float step, bool arrives) {
    const Vec3 direction = ECSHelper::Direction(transform.position, goal);
    bullet.SetSmoothedFlyDir(direction);
    // Landing exactly on the goal prevents a long step from carrying the bullet past it.
    transform.position = arrives ? goal : transform.position + direction * step;
    if (bullet.templateData().BulletRotateType == BulletRotateType::FaceToTarget)
        transform.rotation = ECSHelper::GetRotationByDir(direction);
}

// A target without a combat component is lost only when its transform is gone. One that cannot be
// selected is lost to the other camps, but bullets from its own side keep following it.
bool IsTargetLost(const ComponentLookupContainer& lookup, const ActionFlow& flow) {
    const CombatComponent* target = lookup.combatLookup.TryGet(flow.targetEntity);
    if (!target) return !lookup.transformLookup.Has(flow.targetEntity);
    return target->isDead() ||
           (!target->CanBeSelect() && lookup.campLookup[flow.targetEntity].camp != flow.ownerCampType);
}

/// The point on the target that the bullet homes in on; where the bullet is, when the target is gone.
Vec3 AimPoint(const ComponentLookupContainer& lookup, const BulletComponent& bullet, Vec3 position) {
    const Entity target = bullet.actionFlow.targetEntity;
    const LocalTransform* transform = lookup.transformLookup.TryGet(target);
    if (!transform) return position;
    // BoneType::Center stands for the unit's own position, so the bones are not looked up for it;
    // a unit without bones is treated the same way.
    const BoneType bone = bullet.templateData().TargetBoneType;
    const BoneComponent* bones = bone == BoneType::Center ? nullptr : lookup.boneLookup.TryGet(target);
    return bones ? transform->position + bones->GetBoneWorldPositionOffset(bone) : transform->position;
}

// Records where the target was last aimed at. Skills, piercing bullets and bouncing bullets leave
// it at that; a plain attack goes on in a straight line, with its starting time noted.
void LoseTarget(BulletComponent& bullet, Vec3 position, Vec3 goal) {
    bullet.RecordDeadPosition(goal);
    if (!bullet.actionFlow.isAttack() || bullet.isPenetrationBullet || bullet.isBounceBullet) return;
    bullet.forceFlyByDir = true;
    bullet.forceFlyStartTime = bullet.lifeTime;
    // Two equal points give no direction, which happens when the target has no transform left. The
    // bullet then keeps the direction it had.
    if (goal != position) bullet.actionFlow.targetDir = ECSHelper::Direction(position, goal);
}

// If no enemy is found the target stays lost, and the search runs again next frame.
void FindNextTarget(const ComponentLookupContainer& lookup, BulletComponent& bullet, Vec3 position) {
    EntitySearcher::FindNearestEnemyAction search{
        .lookup = lookup, .selfCampType = bullet.actionFlow.ownerCampType, .selfPosition = position};
    lookup.world->Singleton<SpatialPartition>().Scan(search);
    if (!search.Target) return;
    bullet.targetIsLost = false;
    bullet.actionFlow.targetEntity = search.Target;
}

bool UpdateBulletMoveTargetFly(const ComponentLookupContainer& lookup, BulletComponent& bullet,
                               LocalTransform& transform, float deltaTime) {
    // The goal is fixed before the target is checked, so a target lost in this frame still
    // supplies its last position to LoseTarget. A replacement found below is flown at from the
    // next frame on.
    const Vec3 goal = bullet.targetIsLost ? bullet.targetDeadPosition : AimPoint(lookup, bullet, transform.position);
    if (!bullet.targetIsLost && IsTargetLost(lookup, bullet.actionFlow)) LoseTarget(bullet, transform.position, goal);
    // Read after LoseTarget, so a loss recorded in this very frame counts too.
    const bool wasLost = bullet.targetIsLost;
    if (wasLost && bullet.templateData().AutoFindNextTarget) FindNextTarget(lookup, bullet, transform.position);

    const float step = bullet.templateData().Speed * deltaTime;
    // With a speed of 10 and a frame of 0.1 the step is 1: from a distance of 0.8 the bullet
    // arrives, from exactly 1 it moves the full step and arrives in the next frame.
    const bool arrives = Distance(goal, transform.position) < step;
    StepTowards(bullet, transform, goal, step, arrives);
    // Reaching the spot where the old target fell is no hit on the new one.
    const bool hasNewTarget = wasLost && !bullet.targetIsLost;
    return arrives && !hasNewTarget;
}

// Flies to a fixed position either by speed or, when the row has no speed, within a set time. With
// neither, it stays where it is and never arrives.
bool UpdateBulletMoveTargetPositionFly(BulletComponent& bullet, LocalTransform& transform, float deltaTime,
                                       float oldLifeTime) {
    const ExecutionCreateBulletTemplateData& row = bullet.templateData();
    const Vec3 goal = bullet.actionFlow.targetPosition;
    const float distance = Distance(goal, transform.position);
    // The first frame's distance is kept, because the timed flight needs a constant measure; the
    // remaining distance would make it slower and slower.
    if (oldLifeTime == 0) bullet.initDistance = distance;

    float step = 0;
    bool arrives = false;
    if (row.Speed > 0) {
        step = row.Speed * deltaTime;
        arrives = distance < step;
    } else if (row.FlyTime > 0) {
        // A FlyTime of 2 over a distance of 10 gives 0.5 for a frame of 0.1. Arrival goes by the
        // clock, and StepTowards then closes whatever gap is left.
        step = deltaTime / row.FlyTime * bullet.initDistance;
        arrives = bullet.lifeTime >= row.FlyTime;
    }
    StepTowards(bullet, transform, goal, step, arrives);
    return arrives;
}

}  // namespace

// Bullets from a split fly straight too, except those sent to a position, which still need to
// reach it.
bool FliesBlind(const BulletComponent& bullet) {
    const bool isShard =
        bullet.actionFlow.isSplit && bullet.templateData().MoveType != CollisionMoveType::TargetPositionFly;
    return bullet.isPenetrationBullet || bullet.forceFlyByDir || isShard;
}

bool UpdateBulletMove(const ComponentLookupContainer& lookup, BulletComponent& bullet, LocalTransform& transform,
                      float deltaTime, float oldLifeTime) {
    const ExecutionCreateBulletTemplateData& row = bullet.templateData();
    // The override comes before the row's move type, so a homing row with a piercing bullet flies
    // along the flow's direction.
    switch (FliesBlind(bullet) ? CollisionMoveType::DirFly : row.MoveType) {
        case CollisionMoveType::TargetFly:
        case CollisionMoveType::TargetFollow: return UpdateBulletMoveTargetFly(lookup, bullet, transform, deltaTime);
        case CollisionMoveType::TargetPositionFly:
            return UpdateBulletMoveTargetPositionFly(bullet, transform, deltaTime, oldLifeTime);
        case CollisionMoveType::SelectedDirectionFixedRadius:
        case CollisionMoveType::Stay:
        // Kinds that do not move count as arrived in every frame, from the first one on.
        case CollisionMoveType::SelectedPosition: return true;
        case CollisionMoveType::DirFly:
            UpdateBulletMoveDir(bullet, transform, bullet.actionFlow.targetDir, deltaTime);
            return false;
        case CollisionMoveType::FixedDirFly:
            // The direction comes from the row here, not from the flow as in DirFly.
            UpdateBulletMoveDir(bullet, transform, row.FixedDirFloat3, deltaTime);
            return false;
        default: throw Error("尚不支持的子弹移动类型: {0}", row.MoveType);
    }
}

}  // namespace hx
