#pragma once

#include "battle/combat/effects/effect_use.h"

namespace hx {

/// The caster jumps to a random side of the target, and turns on it.
void BlinkFlow(const EffectUse& use);

/// These move the target by one frame's step, at the effect's multiple of its own speed.
void MoveDirectlyFlow(const EffectUse& use);
void MoveToSpecialEntityFlow(const EffectUse& use);

/// Puts the caster at the flow's target position.
void SetPositionToTargetPosFlow(const EffectUse& use);

/// Throws a target that has just died away from the blow or, with a negative strength, pulls it towards the source.
void BeatBackWhenDeadFlow(const EffectUse& use);

}  // namespace hx
