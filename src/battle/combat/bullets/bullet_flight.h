#pragma once

#include "battle/data/component_lookup_container.h"

namespace hx {

/// Whether the bullet ignores its move type and its trigger, flies straight and hits whatever it meets: it pierces, is
/// a shard of a split, or is an attack that has lost its target.
bool FliesBlind(const BulletComponent& bullet);

/// Moves a bullet whose `lifeTime` has just advanced from `oldLifeTime`. True when it is at its goal.
bool UpdateBulletMove(const ComponentLookupContainer& lookup, BulletComponent& bullet, LocalTransform& transform,
                      float deltaTime, float oldLifeTime);

}  // namespace hx
