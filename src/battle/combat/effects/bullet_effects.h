#pragma once

#include "battle/combat/effects/effect_use.h"

namespace hx {

/// Fires a bullet from where the flow's own bullet is, else from its target, else from its target position.
void DoCreateBullet(const ComponentLookupContainer& lookup, int bulletId, ActionFlow flow);
/// Fires the bullet that the effect names.
void CreateBulletFlow(const EffectUse& use);

/// Spares the flow's bullet, which its hit would have ended, when that hit killed the target.
void RemoveBulletRecycleComponentWhenTargetDeadFlow(const EffectUse& use);

}  // namespace hx
