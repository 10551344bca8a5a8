/*
 * Shows the scenery object of the current weather and switches it when the stage announces a
 * change. SetWorld has to come first: it shows the weather at once, and only then can Update look
 * for the stage and subscribe.
 */
#include "battle/presentation/scenery/weather_control.h"

#include "app/events/battle_events.h"
#include "app/util/extension_transform.h"
#include "battle/combat/weather_system.h"
#include "battle/data/battle_stage.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(WeatherControl);

void WeatherControl::Describe(Fields& fields) {
    fields("sunny", sunny)("rainy", rainy)("hot", hot)("snowy", snowy)("windy", windy);
}

void WeatherControl::SetWeather(WeatherType weatherType) {
    Extension::SetVisible(sunny, weatherType == WeatherType::Sunny);
    Extension::SetVisible(rainy, weatherType == WeatherType::Rainy);
    Extension::SetVisible(hot, weatherType == WeatherType::Hot);
    Extension::SetVisible(snowy, weatherType == WeatherType::Snowy);
    Extension::SetVisible(windy, weatherType == WeatherType::Windy);
}

void WeatherControl::SetWorld(World& world) {
    _world = WorldRef(world);
    // The reset comes before the read, so what is shown is the weather as it stands afterwards.
    WeatherSystem::Reset(world);
    SetWeather(world.Held<BattleWeather>().weatherType);
}

// The scene's controller may start after this component, so the subscription cannot be made in Start.
void WeatherControl::Update() {
    // `_battle` also marks the subscription as made, so it is made only once.
    if (_battle || !_world || !_world->Held<BattleStageLink>().stage) return;
    _battle = _world->Held<BattleStageLink>().stage;
    _battle->Subscribe<BattleEventWeatherChangeTest>(this, [this](auto) {
        // The event serves only as a signal; the weather itself is read from the world.
        if (_world) SetWeather(_world->Held<BattleWeather>().weatherType);
    });
}

void WeatherControl::OnDestroy() {
    // The handler holds a bare `this`, so it must not outlive the component.
    if (_battle) _battle->UnSubscript<BattleEventWeatherChangeTest>(this);
}

}  // namespace hx
