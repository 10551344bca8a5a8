#include "battle/combat/brain/unit_brain_job.h"

#include "battle/base/animation_name.h"
#include "battle/combat/battle_context.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/entity_searcher.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/combat_component.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

/// How long a unit chases before it looks for a better target.
constexpr float RETHINK_SECONDS = 0.1f;

/// A walker is jammed when, pressed for this long, its squared headway stays below this share of its speed.
constexpr float JAM_SECONDS = 0.2f;
constexpr float JAM_HEADWAY = 0.1f;

/// How far short of its target's centre a chaser aims, as a share of both radii.
constexpr float STAND_OFF = 0.8f;
constexpr float STAND_OFF_FROM_WALKER = 0.1f;

/// The record, or the error that the lookup gives for a missing one.
template <class T>
const T& Found(const T* record, const Lookup<T>& lookup, Entity unit) {
    return record != nullptr ? *record : lookup[unit];
}

}  // namespace

ChaseTargets::Records ChaseTargets::Find(const ComponentLookupContainer& lookup, Entity unit) {
    return {.unit = unit,
            .combat = lookup.combatLookup.TryGet(unit),
            .shape = lookup.agentShapeLookup.TryGet(unit),
            .transform = lookup.transformLookup.TryGet(unit),
            .brain = lookup.brainLookup.TryGet(unit)};
}

void UnitBrainJob::ThinkAll(BrainFrame& frame, std::vector<Entity>& walkers) {
    // All that one brain reads of another is whether it walks to a commanded point. Those who do think last, so the
    // rest see them as they were when the pass began. Only a command, or a partner's walk back to its place, starts
    // such a walk; a partner that turns back in this pass is seen walking by those that think after it, which changes
    // no more than how close a chaser of its aims.
    walkers.clear();
    frame.lookup.world->Each<UnitBrain, const AgentCollider, CombatComponent, AgentBody, const UnitCamp,
                             const LocalTransform, const AgentShape>([&](
        Entity unit, UnitBrain & brain, const AgentCollider&, CombatComponent& combat, AgentBody& body,
        const UnitCamp& side, const LocalTransform& transform, const AgentShape& shape) __attribute__((always_inline)) {
        if (brain.State() == UnitBrainState::Move) return walkers.push_back(unit);
        UnitBrainJob(frame, unit, brain, combat, body, side, transform, shape).Think();
    });
    for (const Entity walker : walkers) UnitBrainJob(frame, walker).Execute();
}

UnitBrainJob::UnitBrainJob(BrainFrame& frame, Entity unit)
    : UnitBrainJob(frame, unit, frame.lookup.brainLookup[unit], frame.lookup.combatLookup[unit],
                   frame.lookup.agentBodyLookup[unit], frame.lookup.campLookup[unit],
                   frame.lookup.transformLookup[unit], frame.lookup.agentShapeLookup[unit]) {}

UnitBrainJob::UnitBrainJob(BrainFrame& frame, Entity unit, UnitBrain& brain, CombatComponent& combat, AgentBody& body,
                           const UnitCamp& side, const LocalTransform& transform, const AgentShape& shape)
    : _frame(frame),
      _lookup(frame.lookup),
      _unit(unit),
      _brain(brain),
      _combat(combat),
      _body(body),
      _side(side),
      _transform(transform),
      _radius(shape.radius) {}

void UnitBrainJob::Execute() { Think(); }

inline void UnitBrainJob::Think() {
    _brain.stateTime += _frame.deltaTime;
    DealJustCollide();
    switch (_brain.State()) {
        case UnitBrainState::Idle: return IdleJob();
        case UnitBrainState::Move: return MoveJob();
        case UnitBrainState::Follow: return FollowJob();
        case UnitBrainState::Attack: return AttackJob();
        case UnitBrainState::Born: return BornJob();
        default: return;
    }
}

// A unit pressed while it does not walk starts each frame's count afresh, yet ends the frame one step in. So a walk
// that begins in a crowd counts that step, and gives up a frame sooner.
inline void UnitBrainJob::DealJustCollide() {
    const bool isWalking = _brain.State() == UnitBrainState::Move;
    if (!isWalking) _body.collisionTimer = 0;
    if (!_body.justCollided) {
        _body.collisionTimer = 0;
        return;
    }
    if (_body.collisionTimer == 0) _body.recordedPosition = _transform.position;
    _body.collisionTimer += _frame.deltaTime;
    if (_body.collisionTimer <= JAM_SECONDS) return;
    EndJam(isWalking);
}

void UnitBrainJob::EndJam(bool isWalking) {
    _body.collisionTimer = 0;
    const bool isNearGoal = DistanceSquared(_transform.position, _body.destination) < SmartStopRangeSQ;
    const float headwaySQ = DistanceSquared(_transform.position, _body.recordedPosition);
    // Only a walker gives up; a fighter or a corpse keeps its state.
    if (isWalking && isNearGoal && headwaySQ < JAM_HEADWAY * _lookup.agentSteeringLookup[_unit].speed) Halt();
}

void UnitBrainJob::IdleJob() {
    if (!_combat.CanChangeTarget()) {
        if (!_combat.hasTargetEntity()) return;
        _brain.SetState(UnitBrainState::Follow);
        return FollowJob();
    }
    if (_combat.IsInvisibility() && _combat.isPlayer) return;
    const Entity candidate = FindCandidate();
    const ChaseTargets::Records& found = _frame.targets.Of(_lookup, candidate);
    if (found.shape == nullptr) return ReturnToPlace();

    const Vec3 position = Found(found.transform, _lookup.transformLookup, candidate).position;
    const float distanceSQ = DistanceSquared(_transform.position, position);
    const float reachSQ = ReachSQ(found.shape->radius);
    if (IsAwayFromPlace() && IsFarFromHero(position)) return ReturnToPlace();
    if (distanceSQ >= reachSQ && !WouldChase(distanceSQ, reachSQ, position)) return ReturnToPlace();
    // Most rethinks keep the target; storing it again would mark the combat record's line as written.
    if (_combat.targetEntity != candidate) _combat.targetEntity = candidate;
    _brain.SetState(distanceSQ < reachSQ ? UnitBrainState::Attack : UnitBrainState::Follow);
}

Entity UnitBrainJob::FindCandidate() {
    switch (_combat.attackTargetSelectType) {
        case SkillTargetSelectType::NearestEnemy: return FindEnemy();
        case SkillTargetSelectType::LowestPercentHPFriend: return FindWeakestInCamp(_lookup, _side.camp);
        case SkillTargetSelectType::Self: return _unit;
        case SkillTargetSelectType::Player: return _frame.playerEntity;
        case SkillTargetSelectType::Error: return {};  // it has no basic attack
        default: throw Error("不支持的技能索敌类型 {0}", _combat.attackTargetSelectType);
    }
}

Entity UnitBrainJob::FindEnemy() {
    const bool isRangedMonster = _side.camp == UnitCampType::Red && !_combat.attackTypeIsMelee() && !_combat.isBoss();
    if (isRangedMonster && _frame.rangedMonsterRandomSearchEnemy) {
        const TargetList friends = FindAliveInCamp(_lookup, UnitCampType::Blue, true);
        return friends.empty() ? Entity{} : friends[_frame.random.NextIndex(friends.size())];
    }
    EntitySearcher::FindNearestEnemyAction search{.lookup = _lookup,
                                                  .selfCampType = _side.camp,
                                                  .selfPosition = _transform.position,
                                                  .selfShape = _radius,
                                                  .trendTypeInt = static_cast<int>(_combat.targetSelectTrendType),
                                                  .triggerDistanceSQ = _combat.AttackRange() * _combat.AttackRange()};
    search.ScanEnemies(_frame.roster);
    return search.Target;
}

// A unit that the player has just sent somewhere stays there, unless the enemy comes close or its friends are fighting.
// A partner leaves the band unbidden only for an enemy near the hero: one farther off comes to the band, or is the
// hero's to go after.
bool UnitBrainJob::WouldChase(float distanceSQ, float reachSQ, Vec3 candidatePosition) const {
    const float ringSQ = _combat.isPlayer ? _frame.playerSearchEnemyRangeSQ : _frame.friendSearchEnemyRangeSQ;
    if (distanceSQ < reachSQ + ringSQ) return true;
    if (IsFarFromHero(candidatePosition)) return false;
    const bool joinsFriends = _side.camp == UnitCampType::Blue && !_combat.isPlayer && _frame.hasFriendInBattleMode;
    return joinsFriends || _brain.LastState() != UnitBrainState::Move;
}

// The hero's and its partners' units have a place beside the hero; monsters and the hero itself are bound by nothing.
bool UnitBrainJob::IsLeashed() const {
    return _frame.friendLeashRangeSQ > 0 && _side.camp == UnitCampType::Blue && !_combat.isPlayer &&
           _frame.playerEntity && _lookup.commandLookup.Has(_unit);
}

bool UnitBrainJob::IsFarFromHero(Vec3 point) const {
    return IsLeashed() && DistanceSquared(point, _frame.playerPosition) >= _frame.friendLeashRangeSQ;
}

Vec3 UnitBrainJob::Place() const { return _frame.playerPosition + _lookup.commandLookup[_unit].bornOffset; }

bool UnitBrainJob::IsAwayFromPlace() const {
    return IsLeashed() && DistanceSquared(_transform.position, Place()) > _frame.friendReturnRangeSQ;
}

// A partner away from the band, with nothing near the hero to fight, walks back to its place; on the way it fights
// nothing, as on a commanded walk.
void UnitBrainJob::ReturnToPlace() {
    if (!IsAwayFromPlace() || !_combat.CanMove()) return;
    _brain.SetState(UnitBrainState::Move);
    _body.SetDestination(Place());
}

void UnitBrainJob::MoveJob() {
    _combat.targetEntity = {};
    if (!_combat.CanMove()) Halt();
    _body.useSonarAvoid = false;
    if (_body.isStopped) _brain.SetState(UnitBrainState::Idle);
}

void UnitBrainJob::FollowJob() {
    const ChaseTargets::Records& target = _frame.targets.Of(_lookup, _combat.targetEntity);
    if (!IsTargetValid(target)) return Halt();
    _body.useSonarAvoid = !_lookup.commandLookup.Has(_unit);
    if (_brain.stateTime <= RETHINK_SECONDS) return Chase(target);

    _brain.SetState(UnitBrainState::Idle);
    IdleJob();
}

// Only a valid target is chased, and a valid target has a shape.
void UnitBrainJob::Chase(const ChaseTargets::Records& found) {
    if (!_combat.CanMove()) return Halt();
    const Entity target = found.unit;
    const Vec3 goal = Found(found.transform, _lookup.transformLookup, target).position;
    const float targetRadius = found.shape->radius;
    if (_combat.IsIgnoreAttackDistance() || DistanceSquared(_transform.position, goal) < ReachSQ(targetRadius)) {
        _brain.SetState(UnitBrainState::Attack);
        return _body.Stop();
    }
    const bool isTargetWalking = Found(found.brain, _lookup.brainLookup, target).State() == UnitBrainState::Move;
    const float standOff = (_radius + targetRadius) * (isTargetWalking ? STAND_OFF_FROM_WALKER : STAND_OFF);
    _body.SetDestination(goal - ECSHelper::Direction(_transform.position, goal) * standOff);
}

inline bool UnitBrainJob::IsTargetValid(const ChaseTargets::Records& target) const {
    return target.combat != nullptr && target.shape != nullptr &&
           (target.combat->canBeTarget() || _lookup.campLookup[target.unit].camp == _side.camp);
}

void UnitBrainJob::AttackJob() {
    if (!_combat.CanChangeTarget() && IsDead(_lookup, _combat.targetEntity)) {
        _combat.targetEntity = {};
        _combat.ResolveBan(BehaviourType::ChangeTarget);
    }
    if (!_combat.IsWantTriggerSkill() && !_combat.hasTargetEntity()) _brain.SetState(UnitBrainState::Idle);
    _body.Stop();
}

void UnitBrainJob::BornJob() {
    const AnimationComponent& animation = _lookup.animationLookup[_unit];
    const bool isEmerging = animation.HasAnimation(AnimationName::BORN) &&
                            _brain.stateTime < animation.GetAnimationLength(AnimationName::BORN);
    if (!isEmerging) _brain.SetState(UnitBrainState::Idle);
}

float UnitBrainJob::ReachSQ(float targetRadius) const {
    const float reach = targetRadius + _radius + _combat.AttackRange();
    return reach * reach;
}

void UnitBrainJob::Halt() {
    _brain.SetState(UnitBrainState::Idle);
    _body.Stop();
}

}  // namespace hx
