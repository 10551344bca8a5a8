/*
 * Turns an effect row or a bullet id into a new bullet, choosing its starting point from what the
 * flow still has, and can take back the recycle mark of a bullet whose target died.
 */
#include "battle/combat/effects/bullet_effects.h"

#include "battle/combat/bullets/bullet_factory.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "config/battle/execution_create_bullet_template.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"

namespace hx {

void DoCreateBullet(const ComponentLookupContainer& lookup, int bulletId, ActionFlow flow) {
    const auto& row = ExecutionCreateBulletTemplateAsset::Instance().GetItemTemplate(bulletId);
    const LocalTransform* target = lookup.transformLookup.TryGet(flow.targetEntity);
    // A homing bullet has nothing to steer by without a target, so none is fired. Other kinds
    // still fly.
    if (!target && IsHoming(row.MoveType)) return;
    // The flow came by value, so clearing the lost target leaves the caller's flow alone.
    if (!target) flow.targetEntity = {};

    const LocalTransform* bullet = lookup.transformLookup.TryGet(flow.bulletEntity);
    const LocalTransform* origin = bullet ? bullet : target;
    CreateBullet(lookup, flow, row,
                 {.isCreateByAction = true, .startPosition = origin ? origin->position : flow.targetPosition});
}

void CreateBulletFlow(const EffectUse& use) { DoCreateBullet(use.lookup, use.effect.ExpressionAsInt, use.flow); }

void RemoveBulletRecycleComponentWhenTargetDeadFlow(const EffectUse& use) {
    // The mark must already be on the bullet; one added later would still stand.
    if (IsDead(use.lookup, use.flow.targetEntity)) use.lookup.world->Remove<UnitRecycleEntity>(use.flow.bulletEntity);
}

}  // namespace hx
