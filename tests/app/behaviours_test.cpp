/*
 * Builds small objects from text, lets simulated time pass and checks what their components did.
 * The tests cover the weather's grading of the scene, a curve that moves an object, the shape of a
 * lightning line and the key that opens the developer view.
 */
#include "app/behaviours/world/curve_animation.h"
#include "app/gm_manager.h"
#include "app/shader_property_ids.h"
#include "battle/presentation/scenery/weather_control.h"
#include "engine/ecs/world.h"
#include "engine/render/line_renderer.h"
#include "support/player_test.h"

namespace hx {
namespace {

using BehavioursTest = PlayerTest;

TEST_F(BehavioursTest, TheJourneysWeatherShowsAndGradesTheScene) {
    player().weatherType = WeatherType::Hot;
    const auto control = Build(R"(
        WeatherControl: {}
        children:
          - {name: sunny}
          - {name: rainy, WeatherShaderControl: {Explosure: -0.25}}
          - {name: hot, WeatherShaderControl: {Explosure: 0.5}}
    )")
                             ->GetComponent<WeatherControl>();
    World fight;
    control->SetWorld(fight);
    // The product of the switch and the exposure becomes 0 as soon as the effect is off, so one
    // number checks both. A frame has to run first for the shader values to be up to date.
    const auto grade = [this] {
        RunFrames();
        const ShaderValues& values = ShaderValues::Global();
        return values.GetFloat(ShaderPropertyIds::_WeatherEffectEnable) *
               values.GetFloat(ShaderPropertyIds::_WeatherExplosure);
    };

    // The expected exposure is 1 plus the child's `Explosure`: 1 + 0.5 here, and 1 - 0.25 for the
    // rain below.
    EXPECT_EQ(grade(), 1.5f);
    EXPECT_FALSE(control->sunny->IsActiveSelf());
    control->SetWeather(WeatherType::Rainy);
    EXPECT_EQ(grade(), 0.75f);
    // END stands for no weather at all, so the effect is switched off.
    control->SetWeather(WeatherType::END);
    EXPECT_EQ(grade(), 0);
}

TEST_F(BehavioursTest, ACurveDrivesItsChannelsAfterItsDelayAndStops) {
    const Ref<GameObject> object = Build(R"(
        position: [0, 7, 0]
        AutoDestroy: 4
        CurveAnimation:
          delayTime: 1
          duration: 2
          curveInfoList: [{applyType: POSITION, applyChannel: [1, 0, 0, 0], endValue: 10}]
    )");
    // After the delay of 1 second, half of the 2 seconds has run, which puts x at 10 / 2 = 5. The
    // tolerance allows for the length of a frame.
    RunSeconds(2);
    EXPECT_NEAR(object->GetTransform().Position().x, 5, 0.1);
    // At 3.1 seconds the curve, which ends at 1 + 2 = 3, has stopped at its end value. The channel
    // mask names x alone, so y keeps its 7.
    RunSeconds(1.1f);
    EXPECT_EQ(object->GetTransform().Position(), Vec3(10, 7, 0));
    EXPECT_FALSE(object->GetComponent<CurveAnimation>()->IsPlaying());
    // At 4.1 seconds AutoDestroy has removed the object, and the reference reads as empty.
    RunSeconds(1);
    EXPECT_FALSE(object);
}

TEST_F(BehavioursTest, LightningKeepsItsEndsAndKinksBetweenThem) {
    const auto line = Build("{position: [0, 3, 0], LineRenderer: {}, Flash: {}}")->GetComponent<LineRenderer>();
    RunSeconds(1.1f);
    ASSERT_EQ(line->positions.size(), 7U);
    EXPECT_EQ(line->positions.front(), Vec3(1, 3, 0));
    EXPECT_EQ(line->positions.back(), Vec3(-1, 3, 0));
    // Index 3 is the middle of the seven points, the farthest from both fixed ends.
    EXPECT_NE(line->positions[3].y, 3);
    EXPECT_NEAR(line->positions[3].y, 3, 0.5);
}

TEST_F(BehavioursTest, TheDeveloperKeyWorksOnlyWhereItIsSwitchedOn) {
    std::vector<bool> announced;
    GMManager& tools = GMManager::Instance();
    tools.eventCenter.Subscribe<GMManager::GMEventSwitchViewOpen>(
        this, [&](auto event) { announced.push_back(event.IsViewOpen); });

    // The first press comes while the tools are off and announces nothing; the second opens the
    // view and the third closes it. Each press sends key down and key up, of which just one may
    // count.
    for (const bool isSwitchedOn : {false, true, true}) {
        tools.EnableSwitch = isSwitchedOn;
        for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
            platform.Send({.type = type, .key = Key::BackQuote});
            RunFrames();
        }
    }
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace hx
