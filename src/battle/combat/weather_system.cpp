#include "battle/combat/weather_system.h"

#include "player/me.h"

namespace hx {

void WeatherSystem::Reset() { weatherType = Me::Instance().Player->weatherType; }

}  // namespace hx
