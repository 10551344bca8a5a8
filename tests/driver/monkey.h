#pragma once

#include "driver/game_driver.h"
#include "engine/core/random.h"

namespace hx {

/// Makes random taps, double taps, drags and waits, some with two fingers, aimed mostly at the controls within reach.
void RunMonkey(GameDriver& game, RandomGenerator& random, int actionCount);

}  // namespace hx
