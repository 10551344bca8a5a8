#pragma once

#include "app/weather/weather_type.h"

namespace hx {

/// The weather of the battle in progress, which the rules of damage and buffs read. It keeps its value from one fight
/// to the next until the scene takes the journey's weather again. The world holds the one record.
struct BattleWeather {
    WeatherType weatherType = WeatherType::Sunny;
};

}  // namespace hx
