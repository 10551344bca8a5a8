/*
 * Copies the player's weather into the world's battle record, so the player's record must already
 * exist.
 */
#include "battle/combat/weather_system.h"

#include "engine/ecs/world.h"
#include "player/me.h"

namespace hx {

void WeatherSystem::Reset(World& world) {
    world.Held<BattleWeather>().weatherType = Me::Instance().Player->weatherType;
}

}  // namespace hx
