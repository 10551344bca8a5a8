/*
 * Checks that a battle begins with the weather stored in the journey and switches scenery when the
 * weather test event is published.
 */
#include "app/events/battle_events.h"
#include "battle/combat/weather_system.h"
#include "battle/presentation/scenery/weather_control.h"
#include "engine/scene/scene_manager.h"
#include "support/journey_test.h"

namespace hx {
namespace {

using WeatherTest = JourneyTest;

TEST_F(WeatherTest, TheBattleShowsTheJourneysWeatherUntilADeveloperChangesIt) {
    me().Player->weatherType = WeatherType::Snowy;
    StartFight();
    const WeatherControl& control = *SceneManager::Instance().FindComponent<WeatherControl>();
    EXPECT_TRUE(control.snowy->IsActiveSelf());

    // Set before publishing, because the event itself carries no weather. No frame runs in
    // between, so the change takes effect during Publish.
    WeatherSystem::weatherType = WeatherType::Rainy;
    scene().Publish(BattleEventWeatherChangeTest{});

    EXPECT_FALSE(control.snowy->IsActiveSelf());
    EXPECT_TRUE(control.rainy->IsActiveSelf());
}

}  // namespace
}  // namespace hx
