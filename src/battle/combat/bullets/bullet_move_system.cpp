/*
 * Steps the field's bullets in two passes. The first runs a BulletUpdateJob for each bullet
 * without a SpawnComponent; the second advances the arrival animation of bullets tagged
 * BulletAnimationUpdateComponent. The job adds that tag when a bullet reaches its goal with
 * animation still to play, and holds the bullet back until the second pass has brought
 * `animationTime` to its end. Both passes work on the same BulletComponent, and the hit memory on
 * the system entity lasts from frame to frame.
 */
#include "battle/combat/bullets/bullet_move_system.h"

#include "battle/combat/battle_context.h"
#include "battle/combat/bullets/bullet_update_job.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/bullets/bullet_collision_data.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/effect_looks.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/stage_event_factor.h"
#include "config/battle/alert_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "engine/core/error.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

// Only these two alert types can belong to a bullet; a row with another one throws when its
// warning is created.
Quat AlertRotation(const ExecutionCreateBulletTemplateData& row) {
    switch (row.AlertTemplate().AlertType) {
        case AlertType::BulletPosition: return ECSHelper::GetStandardLaydownQuaternion();
        case AlertType::SelfRoundedDir: return ECSHelper::GetStandardQuaternion();
        default: throw Error("不支持的子弹预警类型 type: {0}, clipId: {1}", row.AlertTemplate().AlertType, row.ClipId);
    }
}

void CreateBulletAlert(World& world, const ExecutionCreateBulletTemplateData& row, Entity bullet, Vec3 position) {
    const AlertTemplateData& alert = row.AlertTemplate();
    // The scale is a diameter, so a Radius of 3 gives a warning of scale 6.
    world.Create(TemplateComponent{.id = alert.AlertId, .type = TemplateType::Alert, .assetPath = alert.AlertAsset},
                 SpawnComponent{.scaleInWorld = row.Radius * 2},
                 AlertComponent{.bulletEntity = bullet, .alertType = alert.AlertType, .createByBullet = true},
                 LocalTransform{position, AlertRotation(row)});
}

/// A waiting bullet shows its arrival under a warning, then its blast, which also fires the skill mounted on it.
void UpdateBulletAnimation(World& world, Entity entity, BulletComponent& bullet, EffectLooks& visual, float deltaTime) {
    const ExecutionCreateBulletTemplateData& row = bullet.templateData();
    const StageEventFactor& stage = CurrentStageFactor(world);
    // Read before the clock moves. OnUpdate returns early on a zero `deltaTime`, so a paused frame
    // can't pass for the first one and create a second warning.
    const bool isFirstFrame = bullet.animationTime == 0;
    const bool isHurried = stage.AlertReduceSpeed != 0;
    bullet.animationTime += deltaTime;
    if (isHurried) {
        // Only the extra time is added here, as the job has already added `deltaTime` to
        // `lifeTime`. With AlertReduceTimeAdd 0.5 and a step of 0.02, both clocks gain 0.03 in the
        // frame.
        bullet.lifeTime += stage.AlertReduceTimeAdd * deltaTime;
        bullet.animationTime += stage.AlertReduceTimeAdd * deltaTime;
    }

    // With lengths of 1 and 1.5, the arrival plays below 1, the blast from 1 up to 1.5, and the
    // wait ends at 1.5.
    if (bullet.animationTime < row.ArriveAnimationLength) {
        if (isFirstFrame && row.hasAlertTemplate)
            CreateBulletAlert(world, row, entity, bullet.actionFlow.targetPosition);
        visual.PlayAnimation(row.ArriveAnimationName, false);
    } else if (bullet.animationTime < row.MaxAnimationLength) {
        auto* mounted = world.TryGet<AbilityComponent>(entity);
        // The flag set on the next line keeps the skill from being forced again on the later
        // frames of the blast.
        if (mounted && !bullet.isAnimationTriggered) mounted->forceTrigger = true;
        bullet.isAnimationTriggered = true;
        visual.PlayAnimation(row.TriggerAnimationName, false);
    } else {
        // Set to exactly the full length, so that MustWaitForAnimation no longer holds and the job
        // goes on to the hit.
        bullet.animationTime = row.MaxAnimationLength;
        bullet.animationFinished = true;
        world.Remove<BulletAnimationUpdateComponent>(entity);
        return;
    }
    // The speed is a reciprocal: an AlertReduceSpeed of 0.5 plays the warning at 2. `isHurried`
    // also rules out a division by zero.
    if (isHurried) visual.SetBulletAlertAnimationSpeed(1 / stage.AlertReduceSpeed);
}

}  // namespace

// OnUpdate fetches this component from the system entity without a check, so it has to exist
// before the first frame.
void BulletMoveSystem::OnCreate() { GetWorld().Add<BulletCollisionData>(SystemEntity()); }

void BulletMoveSystem::OnUpdate() {
    World& world = GetWorld();
    const auto& clock = world.Singleton<BattleClock>();
    // A bullet that rests on a unit would go on hitting it through a pause.
    if (!IsFieldActive(world) || clock.deltaTime == 0) return;

    const ComponentLookupContainer lookup(world);
    const BulletFrame frame{.lookup = lookup,
                            .spatial = world.Singleton<SpatialPartition>(),
                            .hitMemory = world.Get<BulletCollisionData>(SystemEntity()),
                            .touched = _touched,
                            .deltaTime = clock.deltaTime,
                            .gameTime = clock.gameTime,
                            .isWaitDeath = GetWorld().Held<BattlePhase>().stateType == BattleStateType::WaitDeathAnim};
    world.Each<BulletComponent, LocalTransform>([&](Entity entity, BulletComponent& bullet, LocalTransform& transform) {
        if (!world.Has<SpawnComponent>(entity)) BulletUpdateJob(frame, entity, bullet, transform).Execute();
    });
    world.Each<BulletAnimationUpdateComponent, BulletComponent, Ref<EffectLooks>>(
        [&](Entity entity, BulletAnimationUpdateComponent, BulletComponent& bullet, const Ref<EffectLooks>& visual) {
            // With no looks to animate, the bullet's `animationTime` stands still, and the job
            // keeps it waiting.
            if (visual) UpdateBulletAnimation(world, entity, bullet, *visual, clock.deltaTime);
        });
}

}  // namespace hx
