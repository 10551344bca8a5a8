#pragma once

#include <cstdint>

namespace hx {

/// The slots of a unit's attributes. Attack (AP), maximum HP, attack speed (AS) and move speed (MS) each have a base
/// slot followed by the four rates that scale it.
enum class AttributeType : int16_t {
    Error,
    AP,
    APUpRate_equip,
    APUpRate_battleBuff,
    APUpRate_battlePassive,
    APRate_battleUpgrade,
    MaxHP,
    MaxHPUpRate_equip,
    MaxHPUpRate_battleBuff,
    MaxHPUpRate_battlePassive,
    MaxHPRate_battleUpgrade,
    AS,
    ASUpRate_equip,
    ASUpRate_battleBuff,
    ASUpRate_battlePassive,
    ASRate_battleUpgrade,
    MS,
    MSUpRate_equip,
    MSUpRate_battleBuff,
    MSUpRate_battlePassive,
    MSRate_battleUpgrade,
    Crit,
    CritDamageMult,
    IsSkillCritable,
    Dodge,
    Resist,
    ReductionRate,
    ReductionRate_attack,
    ReductionRate_skill,
    IncreasedRate,
    IncreasedRate_attack,
    IncreasedRate_skill,
    FireDamageRate,
    FrostDamageRate,
    LightningDamageRate,
    PoisonDamageRate,
    BurningDuringRate,
    FreezingDuringRate,
    PoisonDuringRate,
    IsBurning,
    IsThunderRipple,
    IsDoubleFreeze,
    IsThunderVertigo,
    battleAfterTreatment,
    ActionRecoverRate,
    Vampire,
    AttackRangeAddRate,
    SkillCDReduction,
    SkillRadiusIncreased,
    SplatterRadius,
    SplatterSectorAngle,
    SplatterDamageMult,
    SplitAmountIncreased,
    SplitAttackRate,
    MaxBounceCountIncreased,
    PenetrationTriggerCountIncreased,
    ActionSpeedRate,
    Tenacity,
    END,
};

/// How a value is stacked onto an attribute slot.
enum class OverlayType : uint8_t { Error, NumAdd, Mult, Replace };

}  // namespace hx
