#pragma once

#include "battle/base/fixed_random.h"

namespace hx {

/// The player's saved generator, from which every roll and placement of a fight draws. Main thread only.
FixedRandom& BattleRandom();

/// A direction on the ground, in radians. It takes one draw.
float RandomAngle();

}  // namespace hx
