#pragma once

#include "battle/combat/actions/damage_numbers.h"
#include "battle/combat/effects/effect_use.h"

namespace hx {

/// Rolls whether the target dodges a physical attack or resists a magic one. Skills never miss.
bool CalcDodgeResist(const EffectUse& use);

/// The number of a landed hit, at least 1: the formula's `rawDamage` through armour, element, a rolled crit, both
/// sides' rates and the weather.
HurtData CalcDamage(const EffectUse& use, float rawDamage);

/// The caster's factor for an element; 1 for the other damage types.
float GetMagicDamageRate(const BattleAttributeContainer& container, DamageType damageType);

}  // namespace hx
