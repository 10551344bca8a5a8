#pragma once

#include <memory>

#include "battle/base/fixed_random.h"

namespace hx {

class World;

/// The generators of a world that fights with chances of its own. The game's world holds none: its fights draw from the
/// journey's, which the player's record keeps, so that a reloaded journey rolls the same.
struct BattleRolls {
    std::shared_ptr<FixedRandom> battle;
    std::shared_ptr<FixedRandom> drop;
};

/// The generator from which every roll and placement of the world's fight draws. Main thread only.
FixedRandom& BattleRandom(World& world);
/// The generator of the loot that the world's fight drops.
FixedRandom& DropRandom(World& world);

/// A direction on the ground, in radians. It takes one draw.
float RandomAngle(World& world);

}  // namespace hx
