#pragma once

#include "battle/combat/actions/effect_use.h"

namespace hx {

/// Fires a bullet from where the flow's own bullet is, else from its target, else from its target position.
void DoCreateBullet(const ComponentLookupContainer& lookup, int bulletId, ActionFlow flow);

/// Spares the flow's bullet, which its hit would have ended, when that hit killed the target.
void RemoveBulletRecycleComponentWhenTargetDeadFlow(const EffectUse& use);

}  // namespace hx
