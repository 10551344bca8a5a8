#pragma once

#include "battle/combat/effects/effect_use.h"

namespace hx {

/// Brings in units on the caster's side, evenly spaced on a circle round it.
void SummonFlow(const EffectUse& use);

/// Brings in a copy of the caster with its current HP. The effect's value multiplies the damage that the copy takes.
void IllusionFlow(const EffectUse& use);

/// Gives a unit that joins the party the next free place of the formation, relative to the hero's.
Vec2 TakeFormationPlace(const World& world, bool isMeleeAttack);

}  // namespace hx
