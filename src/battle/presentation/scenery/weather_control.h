#pragma once

#include "app/weather/weather_type.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class BattleStage;

/// Shows the one of a battle scene's five weather set-ups that matches the journey's weather.
class WeatherControl final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Sets the fight's weather to the journey's, and shows it.
    void SetWorld(World& world);
    /// A value that is no weather hides them all.
    void SetWeather(WeatherType weatherType);

    Ref<GameObject> sunny;
    Ref<GameObject> rainy;
    Ref<GameObject> hot;
    Ref<GameObject> snowy;
    Ref<GameObject> windy;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// The controller whose bus it listens to, once there is one.
    Ref<BattleStage> _battle;
    WorldRef _world;
};

}  // namespace hx
