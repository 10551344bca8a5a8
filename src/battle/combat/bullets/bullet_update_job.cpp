/*
 * Carries one bullet through a frame: clocks, movement, hit, end test and bounce, in that order.
 * Each step feeds the next through `_isArrive`, `hasHit` and the bullet's own fields. A hit is
 * queued as a copy of the bullet's ActionFlow, either for its one target or for each unit that a
 * spatial search finds. The hit memory shared through BulletFrame links the steps: hits are
 * written to it, and the repeat, penetration and bounce rules read it.
 */
#include "battle/combat/bullets/bullet_update_job.h"

#include "battle/combat/battle_context.h"
#include "battle/combat/bullets/bullet_factory.h"
#include "battle/combat/bullets/bullet_flight.h"
#include "battle/data/bullet_collision_checker.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/bullets/bullet_collision_data.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/bullets/linked_effect_manager_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/data/records/skills/execution_component.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "config/battle/bullet_bounce_split_template.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

// Lets an animation clock that stops a rounding error short of the full length count as finished.
constexpr float ANIMATION_END_TOLERANCE = 0.001f;
constexpr float SHARD_LIFE_TIME = 1.5f;

/// How long an attack flies on after losing its target.
constexpr float STRAY_LIFE_TIME = 1;

}  // namespace

// `_oldLifeTime` is taken before Execute advances the clock. `_trigger` is read from `_row`, so
// `_row` has to stay declared before it in the class.
BulletUpdateJob::BulletUpdateJob(const BulletFrame& frame, Entity entity, BulletComponent& bullet,
                                 LocalTransform& transform)
    : _frame(frame),
      _lookup(frame.lookup),
      _entity(entity),
      _bullet(bullet),
      _transform(transform),
      _row(bullet.templateData()),
      _trigger(_row.TriggerTemplateData()),
      _oldLifeTime(bullet.lifeTime) {}

void BulletUpdateJob::Execute() {
    _bullet.lifeTime += _frame.deltaTime;
    _bullet.coolDown -= _frame.deltaTime;
    _bullet.lastTriggerTime -= _frame.deltaTime;

    // The move is made on a copy, so a bullet that has to wait keeps its earlier transform. Its
    // clocks have advanced all the same.
    LocalTransform moved = _transform;
    _isArrive = UpdateBulletMove(_lookup, _bullet, moved, _frame.deltaTime, _oldLifeTime);
    if (MustWaitForAnimation()) {
        // The tag is added only while the animation has not begun; from then on the animation pass
        // moves `animationTime` off 0.
        if (_bullet.animationTime == 0) _lookup.world->Add<BulletAnimationUpdateComponent>(_entity);
        return;
    }
    _transform = moved;

    const bool hasHit = UpdateBulletTrigger() && TriggerBullet();
    // Judged before the bounce, which may replace `targetEntity`: the TargetDeath rule must look
    // at the target this frame began with. In WaitDeathAnim the condition below short-circuits, so
    // no bounce is made.
    const bool isSpent = UpdateBulletDestroy(hasHit);
    // Once a bullet has bounced, only the bounce rules end it.
    if (_frame.isWaitDeath || !UpdateBulletBounce(hasHit) || (isSpent && !_bullet.isBounceBullet)) DestroyBullet();
}

// A row with MaxAnimationLength 0 never waits. With 1.5, the wait ends once `animationTime`
// reaches about 1.499.
bool BulletUpdateJob::MustWaitForAnimation() const {
    return _isArrive && _row.MaxAnimationLength > 0 &&
           _bullet.animationTime < _row.MaxAnimationLength - ANIMATION_END_TOLERANCE;
}

bool BulletUpdateJob::UpdateBulletTrigger() const {
    // Both timers count down, and `lastTriggerTime` is, despite its name, the time left before
    // another hit is allowed. A blind flier passes over both.
    return FliesBlind(_bullet) || (IsTriggerDue() && _bullet.lastTriggerTime <= 0 && _bullet.coolDown <= 0);
}

bool BulletUpdateJob::IsTriggerDue() const {
    switch (_trigger.TriggerType) {
        case TriggerType::CoolDown: return _bullet.coolDown <= 0;
        case TriggerType::Delay:
            // Both ends of this frame's step are shifted by the animation length, so the delay
            // counts from the end of the animation. With a length of 1, a step from 1.48 to 1.52
            // is tested as 0.48 to 0.52.
            return _trigger.CanTriggerDelay(_oldLifeTime - _row.MaxAnimationLength,
                                            _bullet.lifeTime - _row.MaxAnimationLength);
        case TriggerType::FlyArrive: return _isArrive && !_bullet.targetIsLost;
        // Due on every frame; whether anything is hit is left to the search in TriggerCollision.
        case TriggerType::OnCollision: return true;
        case TriggerType::None: return false;
        default: throw Error("尚不支持的子弹触发类型: {0}", _trigger.TriggerType);
    }
}

bool BulletUpdateJob::TriggerBullet() {
    // The timers restart only after a hit. A search that finds nobody leaves them run down, and
    // the bullet tries again in the next frame.
    if (!(HitsByCollision() ? TriggerCollision() : TriggerTarget())) return false;
    _bullet.lastTriggerTime = _trigger.LastTriggerCD;
    if (_trigger.CoolDownTime > 0) _bullet.coolDown = _trigger.CoolDownTime;
    return true;
}

bool BulletUpdateJob::HitsByCollision() const {
    // Tested first, so that a bullet flying to a position never searches for victims, even when it
    // flies blind.
    if (_row.MoveType == CollisionMoveType::TargetPositionFly) return false;
    // A homing bullet hits just its target, whatever its shape, unless it flies blind or its
    // trigger is OnCollision.
    const bool isArea = !IsHoming(_row.MoveType) && _row.CollisionShapeType != CollisionShapeType::None;
    return FliesBlind(_bullet) || isArea || _trigger.TriggerType == TriggerType::OnCollision;
}

bool BulletUpdateJob::TriggerTarget() {
    _bullet.actionFlow.effectRotation = _transform.rotation;
    // The target is cleared on a copy. The bullet's own flow must keep it for the hit record below
    // and for the end and bounce rules.
    ActionFlow hit = _bullet.actionFlow;
    if (_row.MoveType == CollisionMoveType::TargetPositionFly) hit.targetEntity = {};
    QueueFlow(*_lookup.world, _entity, hit);
    _bullet.RecordCollisionTime(_frame.hitMemory, _bullet.actionFlow.targetEntity, _frame.gameTime);
    return true;
}

bool BulletUpdateJob::TriggerCollision() {
    const ActionFlow& flow = _bullet.actionFlow;
    std::vector<Entity>& victims = _frame.touched;
    // The vector is shared by the frame's bullets and still holds the previous search's units.
    victims.clear();
    EntitySearcher::CheckCollisionAction search{
        .lookup = _lookup,
        .selfCampType = flow.ownerCampType,
        .filterType = _trigger.CollisionFilterType,
        .bulletCollision = _bullet.bulletCollision,
        .bulletPosition = _transform.position,
        .bulletRotationInXZ = BulletCollisionChecker::GetRotationInXZ(_transform.rotation),
        .targets = victims};
    // The search writes to `victims` through its reference. The sphere covers `searchRadius`, and
    // units barred by earlier hits are taken out afterwards.
    _frame.spatial.QuerySphere(_transform.position, _bullet.bulletCollision.searchRadius, search);
    std::erase_if(victims, [this](Entity unit) { return !MayHit(unit); });
    if (victims.empty()) return false;

    ActionFlow hit = flow;
    hit.effectRotation = _transform.rotation;
    for (const Entity victim : victims) {
        hit.targetEntity = victim;
        QueueFlow(*_lookup.world, _entity, hit);
    }
    const bool remembers =
        _bullet.isPenetrationBullet || _trigger.CollisionCoolDown > 0 || _bullet.isBounceBullet || flow.canBounce;
    // Written after the filter above, so MayHit judges each unit by earlier hits only.
    // IsPenetrationSpent, which runs later in the frame, reads the count with these hits in it.
    if (remembers) _bullet.RecordCollisionTime(_frame.hitMemory, victims, _frame.gameTime);
    return true;
}

bool BulletUpdateJob::MayHit(Entity unit) const {
    const float lastHitTime = _bullet.GetTriggerTimeWithTarget(_frame.hitMemory, unit);
    // A time of 0 or less stands for a unit this bullet has not hit.
    if (lastHitTime <= 0) return true;
    const bool hitsOnce = _bullet.isPenetrationBullet || _bullet.actionFlow.isSplit;
    // With a CollisionCoolDown of 0.5, a unit hit at 10 can be hit again from 10.5. Penetrating
    // bullets and shards never get that far.
    return !hitsOnce && _frame.gameTime >= lastHitTime + _trigger.CollisionCoolDown;
}

bool BulletUpdateJob::UpdateBulletDestroy(bool hasHit) const {
    // Ordered comparisons with NaN are false, so a distance test could not be relied on to end
    // such a bullet.
    if (std::isnan(_transform.position.x)) return true;
    // With no target left, the goal is the end of the road, unless the row looks for a next target
    // or the bullet is flying on by direction.
    if (_isArrive && _bullet.targetIsLost && !_row.AutoFindNextTarget && !_bullet.forceFlyByDir) return true;

    const bool isShard = _bullet.actionFlow.isSplit && _row.MoveType != CollisionMoveType::TargetPositionFly &&
                         _row.MoveType != CollisionMoveType::Stay;
    // A shard ends on its first hit even if its row lacks DestroyWhenTrigger, unless the row has
    // CanPenetration. The test below exempts penetrating bullets, whose hits are limited by
    // IsPenetrationSpent.
    const bool endsOnHit = _row.DestroyWhenTrigger || (isShard && !_row.CanPenetration);
    if (hasHit && endsOnHit && !_bullet.isPenetrationBullet) return true;
    if (isShard) return _bullet.lifeTime > SHARD_LIFE_TIME;
    // A stray that began at `lifeTime` 2 ends once it passes 3. This test and the shard's come
    // before the switch, so the row's DestroyType has no say for either.
    if (_bullet.forceFlyByDir) return _bullet.forceFlyStartTime + STRAY_LIFE_TIME < _bullet.lifeTime;

    switch (_row.DestroyType) {
        case DestroyType::Arrive: return _isArrive;
        case DestroyType::CountDown: return _row.LifeTime < _bullet.lifeTime;
        // Never applies to ordinary bullets; a penetrating one still ends at its own limits.
        case DestroyType::Never: return IsPenetrationSpent(hasHit);
        case DestroyType::TargetDeath:
            return IsPenetrationSpent(hasHit) || IsDead(_lookup, _bullet.actionFlow.targetEntity);
        default: throw Error("不支持的子弹销毁类型: {0}", _row.DestroyType);
    }
}

bool BulletUpdateJob::IsPenetrationSpent(bool hasHit) const {
    if (!_bullet.isPenetrationBullet) return false;
    const BulletBounceSplitTemplateData& limits = _row.bounceSplitTemplateData();
    // Life time is tested on frames without a hit, the hit count on frames with one.
    if (!hasHit) return limits.PenetrationLifeTime < _bullet.lifeTime;
    const int extraHits =
        _bullet.actionFlow.capture.attributeContainer.GetIntValue(AttributeType::PenetrationTriggerCountIncreased);
    // With a PenetrationTriggerCount of 3 and 2 extra hits, a count of 4 gives 1 and the bullet
    // flies on, while 5 gives 2 and it is spent.
    return _frame.hitMemory.TryGetHitCount(_bullet.bulletId) - limits.PenetrationTriggerCount >= extraHits;
}

bool BulletUpdateJob::UpdateBulletBounce(bool hasHit) {
    ActionFlow& flow = _bullet.actionFlow;
    // True means only that bouncing gives no reason to end the bullet, so one that cannot bounce
    // also returns it.
    if (!_row.CanBounce && !flow.canBounce) return true;
    if (_isArrive && _bullet.targetIsLost) return false;
    if (!hasHit || !_row.hasBounceSplitTemplateData) return true;

    const BulletBounceSplitTemplateData& bounce = _row.bounceSplitTemplateData();
    // Scaled before `isBounceBullet` is set, hence only on the first bounce. Later bounces carry
    // the reduced power on without reducing it again.
    if (!_bullet.isBounceBullet) ScaleAttackPower(flow, bounce.BounceDamRate);
    _bullet.isBounceBullet = true;
    flow.isBounce = true;
    const int extraBounces = flow.capture.attributeContainer.GetIntValue(AttributeType::MaxBounceCountIncreased);
    // With a MaxBounceCount of 3 and 1 extra, a hit at `bounceTimes` 3 still bounces, and the hit
    // at 4 ends the bullet.
    if (_bullet.bounceTimes - bounce.MaxBounceCount >= extraBounces) return false;

    // Kept for the chain node below, as the bounce overwrites `targetEntity`.
    const Entity justHit = flow.targetEntity;
    if (const Entity next = FindBounceTarget()) {
        if (_bullet.isPenetrationBullet && !flow.isSplit) {
            // A penetrating bullet forks: a new one starts here with the old target and direction,
            // while this one turns to `next`. The copy must therefore be taken before the flow is
            // changed.
            ActionFlow onward = flow;
            CreateBullet(_lookup, onward, _row,
                         {.startPosition = _transform.position, .createFromBulletId = _bullet.bulletId});
        }
        ++_bullet.bounceTimes;
        flow.targetEntity = next;
        flow.targetDir = ECSHelper::Direction(_transform.position, _lookup.transformLookup[next].position);
    } else if (!_bullet.isPenetrationBullet) {
        // Without a next target an ordinary bullet ends here. A penetrating one flies on, its
        // bounce count unchanged, and still adds a node to the chain.
        return false;
    }
    AddChainNode(_lookup, _bullet.linkedEffectEntity, justHit);
    return true;
}

Entity BulletUpdateJob::FindBounceTarget() const {
    const BulletBounceSplitTemplateData& bounce = _row.bounceSplitTemplateData();
    // The reach is given twice, squared for the search's own distance test and plain for the
    // sphere query. The hit memory lets the search take account of units already hit.
    EntitySearcher::GetBounceNextAction search{.lookup = _lookup,
                                               .collisionData = _frame.hitMemory,
                                               .bulletId = _bullet.bulletId,
                                               .canRepeated = bounce.CanRepeated,
                                               .owner = _bullet.actionFlow.ownerEntity,
                                               .canBounceBackToOwner = bounce.CanBounceBackToOwner,
                                               .bulletPosition = _transform.position,
                                               .searchDistanceSQ = bounce.BounceRangeSQ,
                                               .selfCampType = _bullet.actionFlow.ownerCampType,
                                               .filterType = _trigger.CollisionFilterType};
    _frame.spatial.QuerySphere(_transform.position, static_cast<float>(bounce.BounceRange), search);
    return search.target;
}

void BulletUpdateJob::DestroyBullet() const {
    World& world = *_lookup.world;
    RecycleAbilities(world, _entity);
    ExecutionComponent* run = _lookup.executionLookup.TryGet(_bullet.actionFlow.skillEntity);
    // The link is cut only if it still points to this bullet, so a run that has since linked
    // another one keeps it.
    if (run && run->needLinkBullet && run->linkedBullet == _entity) run->linkedBullet = {};
    // A bullet that its last hit spares flies on without the chain, which now winds down.
    if (auto* chain = _lookup.linkedEffectManagerLookup.TryGet(_bullet.linkedEffectEntity))
        chain->inDestroyProcess = true;
    _bullet.linkedEffectEntity = {};

    if (_row.PlayDestroyAnim) {
        world.Add(_entity, AutoDestroyComponent{.playFadeOut = true});
        // `_bullet` refers to the component removed here, so nothing may use it afterwards. The
        // entity itself stays for its fade-out, and the move system no longer steps it.
        world.Remove<BulletComponent>(_entity);
    } else {
        world.Add<UnitRecycleEntity>(_entity);
        // An effect of its last hit may yet spare it, and it must then be ready for the next.
        _bullet.coolDown = _bullet.lastTriggerTime = 0;
    }
}

}  // namespace hx
