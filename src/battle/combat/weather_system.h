#pragma once

#include "battle/base/held_field.h"
#include "battle/data/records/battle_weather.h"
#include "engine/ecs/system.h"

namespace hx {

/// Holds the weather of the battle in progress, which the rules of damage and buffs read.
class WeatherSystem final : public System {
public:
    /// Takes the weather of the player's journey.
    static void Reset(World& world);
    static void Reset();

    static constexpr HeldField<BattleWeather, WeatherType, &BattleWeather::weatherType> weatherType{};
};

}  // namespace hx
