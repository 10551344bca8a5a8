#pragma once

#include <array>
#include <vector>

#include "battle/combat/xorshift32.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/entity_searcher.h"

namespace hx {

/// The records of the units that brains chase, found once in a pass: most of a crowd chases the same few. No brain adds
/// or removes a record, so each stays where it was found until the pass ends; what they hold is read as it is then.
class ChaseTargets {
public:
    /// Null where the unit has no such record.
    struct Records {
        Entity unit;
        const CombatComponent* combat = nullptr;
        const AgentShape* shape = nullptr;
        const LocalTransform* transform = nullptr;
        const UnitBrain* brain = nullptr;
    };

    /// Inline: every chaser asks for its target's records in every frame, and most find them here.
    [[gnu::always_inline]] const Records& Of(const ComponentLookupContainer& lookup, Entity unit) {
        Records& records = _known[unit.index % KNOWN];
        if (records.unit != unit || !records.unit) records = Find(lookup, unit);
        return records;
    }

private:
    /// Enough for the friends that a crowd of monsters chases; a unit that another displaces is simply looked up again.
    static constexpr size_t KNOWN = 16;

    static Records Find(const ComponentLookupContainer& lookup, Entity unit);

    std::array<Records, KNOWN> _known{};
};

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
    /// Where the hero stood when the pass began.
    Vec3 playerPosition{0};
    /// A partner goes after enemies beyond its ring only within the first squared distance of the hero; one that
    /// stands farther than the second from its place takes only those and else walks back to it. 0 for no bound.
    float friendLeashRangeSQ = 0;
    float friendReturnRangeSQ = 0;

    ChaseTargets targets;
};

/// One frame of one unit's thinking: the rule of the state that it is in.
class UnitBrainJob {
public:
    /// A jammed walker gives up only within this squared distance of its destination.
    static constexpr float SmartStopRangeSQ = 2;

    /// Every unit's thinking in one frame, in the order of the world's walk, but for those that walk to a commanded
    /// point: they think last, kept meanwhile in `walkers`.
    static void ThinkAll(BrainFrame& frame, std::vector<Entity>& walkers);

    UnitBrainJob(BrainFrame& frame, Entity unit);
    /// With the unit's records as a walk hands them over.
    UnitBrainJob(BrainFrame& frame, Entity unit, UnitBrain& brain, CombatComponent& combat, AgentBody& body,
                 const UnitCamp& side, const LocalTransform& transform, const AgentShape& shape);

    void Execute();

private:
    /// Execute, for the walk to take inline: most of a crowd only chases.
    [[gnu::always_inline]] void Think();
    void DealJustCollide();
    /// A jam has lasted long enough: a walker near its goal stops there.
    void EndJam(bool isWalking);
    void IdleJob();
    void MoveJob();
    [[gnu::always_inline]] void FollowJob();
    void AttackJob();
    void BornJob();

    [[gnu::always_inline]] void Chase(const ChaseTargets::Records& found);
    [[gnu::always_inline]] Entity FindCandidate();
    [[gnu::always_inline]] Entity FindEnemy();
    bool WouldChase(float distanceSQ, float reachSQ, Vec3 candidatePosition) const;
    /// The bounds of a partner, which a monster or the hero does not have.
    bool IsLeashed() const;
    bool IsFarFromHero(Vec3 point) const;
    Vec3 Place() const;
    bool IsAwayFromPlace() const;
    void ReturnToPlace();
    bool IsTargetValid(const ChaseTargets::Records& target) const;
    float ReachSQ(float targetRadius) const;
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
