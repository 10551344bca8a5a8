#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace hx {

/// What the HUD's controls ask about the player's units.
namespace party {

/// Null when no hero is on the field.
Entity Hero();
/// The hero included.
std::vector<Entity> Living();
/// Throws for a unit that is gone.
Vec3 PositionOf(Entity unit);

}  // namespace party

}  // namespace hx
