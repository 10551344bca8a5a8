#pragma once

#include "app/weather/weather_type.h"
#include "engine/ecs/system.h"

namespace hx {

/// Holds the weather of the battle in progress, which the rules of damage and buffs read.
class WeatherSystem final : public System {
public:
    /// Takes the weather of the player's journey.
    static void Reset();

    static inline WeatherType weatherType = WeatherType::Sunny;
};

}  // namespace hx
