#pragma once

#include <vector>

#include "battle/data/records/behaviour_bits.h"
#include "engine/ecs/entity.h"

namespace hx {

class World;
struct AbilityComponent;

/// The skills of a unit that wait for the prepared one, skills ahead of the basic attack. It is a record of its own on
/// the unit, because the passes that read its CombatComponent every frame have no use for it: only asking for a turn
/// and ending a run touch it, and only on the main thread.
struct SkillTriggerQueue {
    std::vector<Entity> skills;
};

/// Keeps harmful buffs off a unit: while a skill that grants it runs, or for good once forced. A record of its own on
/// the unit for the same reason as the queue: only buffs landing and skills starting and ending read it.
struct NegativeBuffImmunity {
    bool IsImmune() const { return skillId != 0 || isForced; }
    void Lock(int lockingSkillId) { skillId = lockingSkillId; }
    /// An unlock with another skill's id does nothing.
    void Unlock(int lockingSkillId) {
        if (skillId == lockingSkillId) skillId = 0;
    }
    void Force() { isForced = true; }
    /// Hands the lock to the row that replaces a skill, so that the run's end still lifts it.
    void ReplaceSkillId(int oldSkillId, int newSkillId) {
        if (skillId == oldSkillId) skillId = newSkillId;
    }

    /// The skill whose run grants it.
    int skillId = 0;
    bool isForced = false;
};

/// A unit's fighting state: its target, what it may do, and whose turn it is among its skills.
///
/// Skills that play an animation cannot overlap. One of them is "prepared" (`wantTriggerSkillId`) and may fire; the
/// others wait in the unit's `SkillTriggerQueue`.
struct CombatComponent {
    /// The bits of a unit that no buff restricts. ResistPoison lies outside them.
    static constexpr int ENABLED_BEHAVIOUR_BIT = 0xFFFF;

    // Every pass over the units reads this record, so it is kept to 64 bytes, and what only some moments need lives in
    // records of its own. What the passes read of every unit, and of every unit's target, comes first: the end-of-frame
    // pass, the animation, the bars and the skills read little else.
    Entity targetEntity;
    int behaviourBit = ENABLED_BEHAVIOUR_BIT;
    bool isPlayer = false;
    bool isAlive = true;
    bool beAttackThisFrame = false;
    /// Dead, but about to come back.
    bool isReviving = false;
    HurtDamageCounterType beAttackHurtDamageCounterType{};
    /// The hit's flash may still show. Only the end-of-frame pass starts and fades flashes, and it keeps this, so that
    /// it reads the render data of a unit that is neither hit nor flashing no more.
    bool isFlashing = false;
    int wantTriggerSkillId = 0;
    RoleType roleType{};
    /// The skill whose timeline is running.
    int processingSkillId = 0;

    /// The basic attack, melee or ranged.
    int meleeAttackSkillId = 0;
    float meleeAttackRange = 0;
    SkillType attackType{};
    SkillTargetSelectType attackTargetSelectType{};
    SkillTargetSelectTrendType targetSelectTrendType{};

    /// The reach of the prepared skill: 0 for the basic attack, -1 when nothing is prepared.
    float skillAttackRange = 0;
    float attackRangeAddRate = 0;
    bool attackTypeIsDamage = false;
    bool attackTargetSelectTypeIsEnemy = false;
    /// A cast by the player may break the prepared skill.
    bool canBreak = true;
    bool hasDebuff = false;

    bool isEliteOrBoss() const { return roleType == RoleType::MonsterElite || isBoss(); }
    bool isBoss() const { return roleType == RoleType::MonsterBoss; }
    bool hasTargetEntity() const { return static_cast<bool>(targetEntity); }
    bool isDead() const { return !isAlive; }
    /// Dead for good.
    bool isHollyDead() const { return !isAlive && !isReviving; }
    bool canBeTarget() const { return isAlive && CanBeSelect(); }
    bool attackTypeIsMelee() const { return attackType == SkillType::MeleeAttack; }
    float AttackRange() const {
        return (skillAttackRange > 0 ? skillAttackRange : meleeAttackRange) * (1 + attackRangeAddRate);
    }
    void MarkDead() { isAlive = false; }

    bool CanDo(BehaviourType behaviourType) const { return behaviour::CanDo(behaviourType, behaviourBit); }
    void Ban(int behaviourTypeBit) { behaviourBit &= ~behaviourTypeBit; }
    void ResolveBan(BehaviourType behaviourType) { behaviourBit |= static_cast<int>(behaviourType); }
    bool CanAttack() const { return behaviour::CanAttack(behaviourBit); }
    bool CanUseSkill() const { return behaviour::CanUseSkill(behaviourBit); }
    bool CanMove() const { return behaviour::CanMove(behaviourBit); }
    bool CanChangeTarget() const { return behaviour::CanChangeTarget(behaviourBit); }
    bool CanAnimationUpdate() const { return behaviour::CanAnimationUpdate(behaviourBit); }
    bool CanDodgeResist() const { return behaviour::CanDodgeResist(behaviourBit); }
    bool CanBeSelect() const { return behaviour::CanBeSelect(behaviourBit); }
    bool CanCollision() const { return behaviour::CanCollision(behaviourBit); }
    bool CanResistPoison() const { return behaviour::CanResistPoison(behaviourBit); }
    bool CanIgnoreArmorReduction() const { return behaviour::CanIgnoreArmorReduction(behaviourBit); }
    bool IsInvisibility() const { return behaviour::IsInvisibility(behaviourBit); }
    bool IsIgnoreAttackDistance() const { return behaviour::IsIgnoreAttackDistance(behaviourBit); }
    bool CanSplatter() const { return behaviour::CanSplatter(behaviourBit); }
    bool CanSplit() const { return behaviour::CanSplit(behaviourBit); }
    bool CanBounce() const { return behaviour::CanBounce(behaviourBit); }
    bool CanPenetration() const { return behaviour::CanPenetration(behaviourBit); }

    /// An unlock with another skill's id does nothing.
    bool isProcessingSkill() const { return processingSkillId != 0; }
    void LockProcessingSkill(int skillId) { processingSkillId = skillId; }
    void UnlockProcessingSkill(int skillId);

    /// Hands a skill's turn and locks to the row that replaces it, so that the run's end still releases them.
    void ReplaceSkillId(int oldSkillId, int newSkillId);

    bool IsWantTriggerSkill() const { return wantTriggerSkillId != 0; }
    bool WantTriggerSkillIsAttack() const { return IsWantTriggerSkill() && wantTriggerSkillId == meleeAttackSkillId; }

    /// Asks for the skill's turn, and queues it if another has it. True when it may fire now. A skill without an
    /// animation, and one that the player casts, needs no turn and is marked `forceTrigger`.
    bool WantTriggerSkill(const World& world, Entity skillEntity, AbilityComponent& ability);
    void PrepareForTriggerSkill(AbilityComponent& ability);
    /// Gives the turn to the head of the unit's queue, or to nobody.
    void PrepareForNextSkill(const World& world, SkillTriggerQueue& queue);
    /// Leaves the abilities' `alreadyInQueue` to the caller.
    void ClearSkillTriggerQueue(SkillTriggerQueue& queue);

private:
    void InsertSkill(const World& world, Entity skillEntity, AbilityComponent& ability);
    static void _InsertSkillBeforeAttack(const World& world, SkillTriggerQueue& queue, Entity skillEntity,
                                         AbilityComponent& ability);
};

}  // namespace hx
