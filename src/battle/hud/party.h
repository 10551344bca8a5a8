#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace hx {

class World;

/// What the HUD's controls ask about the player's units, in the world that the HUD was built for.
namespace party {

/// Null when no hero is on the field.
Entity Hero(const World& world);
/// The hero included.
std::vector<Entity> Living(const World& world);
/// Throws for a unit that is gone.
Vec3 PositionOf(const World& world, Entity unit);

}  // namespace party

}  // namespace hx
