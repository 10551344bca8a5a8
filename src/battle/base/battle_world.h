#pragma once

#include "engine/ecs/world.h"

namespace hx {

/// The world that the battle's systems are composed into, and whose records hold the fight. A system asks its own
/// world; this is for the thin accessors onto those records, and for views, tutorial steps and developer tools that
/// read the fight from outside the systems.
inline World& BattleWorld() { return World::Default(); }

}  // namespace hx
