#pragma once

#include "driver/game_driver.h"
#include "engine/core/random.h"

namespace hx {

/// Makes random taps, double taps, drags and waits, aimed mostly at the controls that a finger can reach.
void RunMonkey(GameDriver& game, RandomGenerator& random, int actionCount);

}  // namespace hx
