/*
 * Moves units on behalf of effects: jumps, steps of one frame, and the throw of a fresh corpse.
 * The flow says who is moved and where to, and the effect row gives the multiple or the strength.
 * Jumps and steps write straight to `LocalTransform` and mark a unit as jostled, while the throw
 * just adds a `BeatBackComponent` with its starting numbers.
 */
#include "battle/combat/effects/movement_effects.h"

#include <cmath>

#include "battle/base/fixed_random.h"
#include "battle/combat/death/beat_back_system.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_clock.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/combat_component.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/constant_template.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"

namespace hx {
namespace {

/// Where a blow came from, and which way it went.
struct Blow {
    // Both stay zero when `FindBlow` finds no source at all.
    Vec3 source{0};
    Vec3 direction{0};
};

/// A unit that a rule has placed counts as jostled, which lets its brain notice a jam.
void MarkJostled(const EffectUse& use, Entity unit) {
    if (AgentBody* body = use.lookup.agentBodyLookup.TryGet(unit)) body->justCollided = true;
}

// With a multiple of 1.5, a speed of 4 and a delta of 0.02 the step is 0.12 along a direction of
// length one. The direction is not normalised here, so a longer one gives a longer step. The
// target must have a transform and steering.
void StepTarget(const EffectUse& use, Vec3 direction) {
    const Entity target = use.flow.targetEntity;
    const float deltaTime = use.lookup.world->Singleton<BattleClock>().deltaTime;
    const float speed = use.lookup.agentSteeringLookup[target].speed;
    use.lookup.transformLookup[target].position += direction * use.effect.ExpressionAsFloat * deltaTime * speed;
    MarkJostled(use, target);
}

Vec3 FlightDirection(const EffectUse& use) {
    // A bullet that ended with this hit may have lost its record; the flow is a copy of its own.
    const BulletComponent* bullet = use.lookup.bulletLookup.TryGet(use.flow.bulletEntity);
    if (!bullet) return use.flow.targetDir;
    // A homing bullet turns in flight, so its smoothed direction counts; others go by the
    // direction that they were fired with.
    const bool isHoming = bullet->templateData().MoveType == CollisionMoveType::TargetFly;
    return isHoming ? bullet->smoothedFlyDir() : bullet->actionFlow.targetDir;
}

// The nearest cause wins: the bullet, then the skill's own entity, then the caster. A bullet
// brings its flight direction, while the other two use the line from themselves to the target.
Blow FindBlow(const EffectUse& use) {
    const Lookup<LocalTransform>& transforms = use.lookup.transformLookup;
    if (const LocalTransform* bullet = transforms.TryGet(use.flow.bulletEntity))
        return {bullet->position, FlightDirection(use)};
    for (const Entity source : {use.flow.skillEntity, use.flow.ownerEntity}) {
        if (const LocalTransform* transform = transforms.TryGet(source)) {
            return {transform->position,
                    ECSHelper::Direction(transform->position, transforms[use.flow.targetEntity].position)};
        }
    }
    return {};
}

}  // namespace

void BlinkFlow(const EffectUse& use) {
    const Entity owner = use.flow.ownerEntity;
    const Entity target = use.flow.targetEntity;
    if (!IsUnit(use.lookup, owner)) return;
    // The two radii together put the bodies edge to edge: 0.5 and 0.4 land the caster 0.9 from the
    // target's centre.
    const float distance = use.lookup.agentShapeLookup[target].radius + use.lookup.agentShapeLookup[owner].radius;
    const float angle = RandomAngle(*use.lookup.world);

    // Starts from the target's transform and shifts it in x and z alone, so the caster lands at
    // the target's height.
    LocalTransform landing = use.lookup.transformLookup[target];
    landing.position += Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
    use.lookup.transformLookup[owner] = landing;
    use.lookup.combatLookup[owner].targetEntity = target;
    MarkJostled(use, owner);
}

void MoveDirectlyFlow(const EffectUse& use) { StepTarget(use, use.flow.targetDir); }

void MoveToSpecialEntityFlow(const EffectUse& use) {
    // The special entity may be gone by now; then the target stays where it is.
    const LocalTransform* goal = use.lookup.transformLookup.TryGet(use.flow.specialEntity);
    if (goal)
        StepTarget(use,
                   ECSHelper::Direction(use.lookup.transformLookup[use.flow.targetEntity].position, goal->position));
}

void SetPositionToTargetPosFlow(const EffectUse& use) {
    if (LocalTransform* owner = use.lookup.transformLookup.TryGet(use.flow.ownerEntity))
        owner->position = use.flow.targetPosition;
    MarkJostled(use, use.flow.targetEntity);
}

void BeatBackWhenDeadFlow(const EffectUse& use) {
    World& world = *use.lookup.world;
    const Entity target = use.flow.targetEntity;
    // A body that is already being thrown keeps its first throw, so several hits in one frame do
    // not add up.
    if (!IsDead(use.lookup, target) || world.Has<BeatBackComponent>(target)) return;

    const Blow blow = FindBlow(use);
    const float strength = use.effect.ExpressionAsFloat;
    const float mass = use.lookup.agentShapeLookup[target].mass;
    const auto friction = static_cast<float>(ConstantTemplateManager::Template().BattleBeatBackFriction);
    // Without any strength the speed would never cross zero, and the body would drift off for ever.
    if (strength == 0) return;
    const bool isPull = strength < 0;
    // Speed and attenuation point the same way in both cases. With a direction of (1, 0, 0), a
    // mass of 2 and a friction of 3, a strength of 6 gives 6 and 6 along x, and a strength of -6
    // gives -6 and -6. The centre is filled in for a pull only.
    world.Add(target, BeatBackComponent{.currentSpeed = blow.direction * strength,
                                        .attenuationSpeed = blow.direction * mass * friction * (isPull ? -1.0f : 1.0f),
                                        .moveToCenter = isPull,
                                        .centerPos = isPull ? blow.source : VEC_ZERO});
}

}  // namespace hx
