#pragma once

#include <span>
#include <vector>

#include "config/journey/drop_item_data.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace hx {

class World;

/// Rolls what a unit leaves behind. Only monsters that nobody summoned leave anything.
std::vector<DropItemData> RollDeathLoot(World& world, Entity unit);

/// Throws each item that has a look onto the ground round `position`, in even piles.
void ScatterLoot(World& world, Vec3 position, std::span<const DropItemData> drops);

}  // namespace hx
