#pragma once

// The table files store these values, so a new enumerator goes at the end of its type.

#include <cstdint>

namespace hx {

enum class RoleType { Error, Player, Partner, MonsterNormal, MonsterElite, MonsterBoss, Summon };

enum class RoleAttackType { None, Melee, Ranged };

enum class AIActionType { Error, Default, TriggerSkill };

/// `Master` is the staff.
enum class WeaponType { None, Sword, Hammer, Spear, Master, Bow };

enum class ArmorType { Error, NoArmor, Cloth, Leather, Light, Heavy, Plate, END };

enum class DamageType { Error, Sharp, Piercing, Blunt, Magic, Fire, Frost, Lightning, Poison, END };

/// How strongly a damage type counters an armour type, as shown beside the damage number.
enum class HurtDamageCounterType : uint8_t { Normal, Little, Huge };

/// Whose a floating number is, to the player: the hero's own hits (and numbers that no unit struck), the hits and
/// heals of the others, or what the hero takes and gets. In a crowd the first and the last read first.
enum class NumberFocus : uint8_t { Own, Aside, OnHero };

enum class SkillType { Error, Skill, MeleeAttack, RangedAttack };

/// What casts a skill: the player's command, its own trigger, or a step of a script.
enum class SkillSpellType { Error, Initiative, Passive, AI };

enum class EffectType {
    Error,
    Damage,
    Cure,
    ModifyFinalFlowNum,
    Taunt,
    SetAttackCooldownFinish,
    Summon,
    AddShield,
    MinusSkillCooldown,
    DispelNegBuff,
    DispelPosBuff,
    TransferPositiveBuff,
    RefreshBuff,
    ClearBuffStackCount,
    CureAndAddShield,
    CreateBullet,
    ModifyCritNum,
    Revive,
    LifeSteal,
    Blink,
    ForceTriggerSkill,
    StealCurrency,
    Illusion,
    MoveDirectly,
    MoveToSpecialEntity,
    SetPositionToTargetPos,
    ChangeTarget,
    Break,
    BeatBackWhenDead,
    TransferLethalDamage,
    RemoveBulletRecycleComponentWhenTargetDead,
    FillShieldPoint,
    ClearShieldPointMakeDamage
};

/// The points of a body that effects attach to. `WuQiFuMo_Hand` is where a weapon's enchantment shows.
enum class BoneType { Chest, Center, Muzzle, WuQiFuMo_Hand, Foot, Head, LeftHand, RightHand, END };

enum class TriggerType { Error, CoolDown, Delay, FlyArrive, ActionPoint, Condition, OnCollision, None, Passive };

/// The moments of a hit, a heal or a death that skills and buffs can listen to. The `MeleeAttack` ones fire for every
/// basic attack, ranged too; the `Global` ones for events anywhere on the field.
enum class ActionPointType {
    None,
    MeleeAttackPreCauseDamage,
    MeleeAttackPreReceiveDamage,
    MeleeAttackPostCauseDamage,
    MeleeAttackPostReceiveDamage,
    MeleeAttackPreCauseCure,
    MeleeAttackPreReceiveCure,
    MeleeAttackPostCauseCure,
    MeleeAttackPostReceiveCure,
    PreCauseDeath,
    PreReceiveDeath,
    PlayDeathAnimFinish,
    AttackPostCauseCure = 13,
    AttackPostReceiveCure,
    AttackPreCauseDamage,
    AttackPreReceiveDamage,
    AttackPostCauseDamage,
    AttackPostReceiveDamage,
    MeleeAttackPostCauseDamageOrCure,
    GlobalPreReceiveDeath,
    GlobalAttackPostCauseDamage,
    GlobalAttackPostReceiveDamage,
    Max
};

enum class CollisionFilterType { Error, Friend, Enemy, All, FriendExcludePlayer, Player };

enum class SkillTargetSelectType {
    Error,
    NearestEnemy,
    LowestPercentHPFriend,
    Self,
    InitiativeEnemy,
    InitiativeFriend,
    InitiativeAll,
    InitiativeFriendExcludePlayer,
    ActionPointAll,
    ActionPointOther,
    ActionPointSelf,
    AllEnemyRangedAttackEntityNoPlayer,
    NoTarget,
    RandomFriend,
    AllFriend,
    Player,
    BuffOwner,
    RandomEnemy,
    RandomEnemyDirTargetIsSelf,
    RandomEnemyMarkSpecialTargetIsSelf,
    RandomEnemyPositionTargetIsSelf,
    FarthestEnemy
};

/// Flags: what a unit must satisfy to be selected.
enum class EntitySearcherSelectConditionType { None = 0, NotFullHP = 1 << 1, FullHP = 1 << 2 };

/// Flags: which units a selection prefers.
enum class SkillTargetSelectTrendType {
    None = 0,
    NoArmor = 1 << 1,
    Cloth = 1 << 2,
    Leather = 1 << 3,
    Light = 1 << 4,
    Heavy = 1 << 5,
    Plate = 1 << 6,
    MinHPPercent = 1 << 7
};

/// Flags: what a unit is able to do. A buff bans a behaviour by clearing its flag.
enum class BehaviourType {
    Error = 0,
    Attack = 1 << 1,
    UseSkill = 1 << 2,
    Move = 1 << 3,
    ChangeTarget = 1 << 4,
    AnimationUpdate = 1 << 5,
    Invisibility = 1 << 6,
    IgnoreAttackDistance = 1 << 7,
    Splatter = 1 << 8,
    Split = 1 << 9,
    Bounce = 1 << 10,
    DodgeResist = 1 << 11,
    CantBeSelect = 1 << 12,
    NoCollisionShape = 1 << 13,
    Penetration = 1 << 14,
    IgnoreArmorReduction = 1 << 15,
    ResistPoison = 1 << 16
};

enum class AlertType { None, Directly, SelfRounded, BulletPosition, SpecialTargetLocked, SelfRoundedDir, TargetPos };

enum class ExecuteClipType { Error, Animation, CreateBullet };

enum class AnimationPlayType { Error, Once, DuringTime, MultiTimes };

enum class CollisionScaleType { Error, FollowOwner, FollowCollisionSize, TemplateSize };

enum class BulletRotateType { NoRotateFaceToCamera, FollowInitDir, FaceToTarget, NoRotate };

enum class CollisionMoveType {
    Error,
    TargetFly,
    SelectedDirectionFixedRadius,
    Stay,
    DirFly,
    SelectedPosition,
    TargetPositionFly,
    FixedDirFly,
    TargetFollow
};

/// What ends a bullet or a buff.
enum class DestroyType { Error, Arrive, CountDown, Never, SpecialTargetDeath, TargetDeath };

enum class CollisionShapeType { Error, None, Sphere, Box, Sector };

enum class LinkedEffectMode { Error, AllEntity, Between2Entity };

/// When a buff's value is computed.
enum class BuffUpdateTiming { None, WhenAdd, WhenTrigger, EachFrame };

/// What happens when a unit gets a buff of a kind that it already has.
enum class BuffRefreshType { Error, ReplaceOld, AddStackOnly, ParamOverlay, AddStackRefreshTime, Independency };

}  // namespace hx
