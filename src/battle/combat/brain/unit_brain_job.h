#pragma once

#include "battle/combat/xorshift32.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/entity_searcher.h"

namespace hx {

/// What all brains know in one frame.
struct BrainFrame {
    const ComponentLookupContainer& lookup;
    /// Where everyone stood when the pass began; brains only choose where to go.
    EntitySearcher::CampRoster& roster;

    /// A fresh copy of the system's generator.
    Xorshift32 random;
    Entity playerEntity;
    float deltaTime = 0;

    /// Added to the squared reach, these give the ring within which the hero, and anyone else, takes up a chase.
    float playerSearchEnemyRangeSQ = 0;
    float friendSearchEnemyRangeSQ = 0;
    bool rangedMonsterRandomSearchEnemy = false;
    bool hasFriendInBattleMode = false;
};

/// One frame of one unit's thinking: the rule of the state that it is in.
class UnitBrainJob {
public:
    /// A jammed walker gives up only within this squared distance of its destination.
    static constexpr float SmartStopRangeSQ = 2;

    UnitBrainJob(BrainFrame& frame, Entity unit);
    /// With the unit's records as a walk hands them over.
    UnitBrainJob(BrainFrame& frame, Entity unit, UnitBrain& brain, CombatComponent& combat, AgentBody& body,
                 const UnitCamp& side, const LocalTransform& transform, const AgentShape& shape);

    void Execute();

private:
    void DealJustCollide();
    void IdleJob();
    void MoveJob();
    void FollowJob();
    void AttackJob();
    void BornJob();

    void Chase();
    Entity FindCandidate();
    Entity FindEnemy();
    bool WouldChase(float distanceSQ, float reachSQ) const;
    bool IsTargetValid() const;
    float ReachSQ(Entity target) const;
    void Halt();

    BrainFrame& _frame;
    const ComponentLookupContainer& _lookup;
    Entity _unit;
    UnitBrain& _brain;
    CombatComponent& _combat;
    AgentBody& _body;
    const UnitCamp& _side;
    const LocalTransform& _transform;
    float _radius;
};

}  // namespace hx
