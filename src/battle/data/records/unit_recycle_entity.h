#pragma once

#include "engine/ecs/entity.h"

namespace hx {

class World;

/// Tags an entity to be torn down at the end of the frame. Battle entities end in no other way.
struct UnitRecycleEntity {};

/// Tags the entity of every skill that a unit or bullet has.
void RecycleAbilities(World& world, Entity owner);

}  // namespace hx
