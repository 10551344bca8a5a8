#include "battle/combat/weather_system.h"
#include "battle/flow/commands/input_system.h"
#include "battle/flow/power_system.h"
#include "battle/flow/settlement/settlement_system.h"
#include "battle/flow/time_system.h"
#include "battle/hud/battle_main.h"
#include "battle/scene/battle_systems.h"
#include "engine/animation/skeleton/animator.h"
#include "support/fight_test.h"

namespace hx {
namespace {

class Clock : public FightTest {
protected:
    /// How far the clock, the power bar, a walker and its animation get in a second, against full speed.
    std::vector<float> Paces() {
        RunSeconds(1);
        const auto read = [this] {
            return std::vector{Single<TimeSystem::Singleton>().gameTime, PowerSystem::singletonData->power / 0.25f,
                               PositionOf(hero).x / 4, world.Attached<Animator>(hero)->StateTime()};
        };
        const std::vector<float> before = read();
        RunSeconds(1);
        std::vector<float> paces = read();
        for (size_t i = 0; i < paces.size(); ++i) paces[i] -= before[i];
        return paces;
    }

    static auto AllAt(float pace) { return testing::Each(testing::FloatNear(pace, 0.01f)); }

    Entity hero;
};

TEST_F(Clock, AimingSlowsEverythingAndAPauseFreezesIt) {
    StartFight();
    hero = AddUnit(HERO, {0, 0});
    InputSystem::SetCommand({}, {1000, 0, 0}, QUAT_IDENTITY);
    EXPECT_THAT(Paces(), AllAt(1));
    InputSystem::SetAttack({.filterType = CollisionFilterType::Enemy}, VEC_ZERO);
    EXPECT_THAT(Paces(), AllAt(0.2f));
    TimeSystem::Pause();
    EXPECT_THAT(Paces(), AllAt(0));
    TimeSystem::ResumePause();
    InputSystem::ReleaseIndicator(false);
    EXPECT_THAT(Paces(), AllAt(1));
}

TEST_F(Clock, OutsideAFightItStandsStillAndKeepsItsLastStep) {
    StartFight();
    RunFrames(3);
    const TimeSystem::Singleton before = Single<TimeSystem::Singleton>();
    ECSScene::StateType = BattleStateType::Prepare;
    RunFrames(3);
    EXPECT_EQ(Single<TimeSystem::Singleton>().gameTime, before.gameTime);
    EXPECT_EQ(Single<TimeSystem::Singleton>().deltaTime, before.deltaTime);
    EXPECT_EQ(PowerSystem::singletonData->power, 0);
}

TEST_F(Clock, PowerCanBeOverdrawnAndStopsAtItsMaximum) {
    StartFight();
    RunFrames();
    PowerBar& bar = Single<PowerSystem::Singleton>();
    bar.power = 3;
    EXPECT_FALSE(bar.HasEnoughPower(3));
    bar.CostPower(4, world);
    RunSeconds(0.5f);
    EXPECT_EQ(bar.intPower(), -1);
    EXPECT_NEAR(PowerSystem::coolDown, 0.5f, 0.01f);
    ECSScene::IsTestMode = true;
    RunSeconds(9);
    EXPECT_EQ(bar.power, 10);
}

TEST_F(Clock, AReleaseHoldsForExactlyOneUpdate) {
    StartFight();
    const auto& input = Single<InputSystem::InputData>();
    InputSystem::ReleaseIndicator(true);
    InputSystem::ReleaseMoveAttackIndicator(VEC_ZERO, true);
    RunFrames();
    EXPECT_TRUE(input.searchInfo.indicatorTrigger && input.moveAttackInfo.indicatorTrigger);
    RunFrames();
    EXPECT_FALSE(input.searchInfo.indicatorTrigger || input.moveAttackInfo.indicatorTrigger);
}

// What a fight leaves behind goes with its world, so a game started anew in the same process begins clean.
TEST_F(Clock, TheFightsStateEndsWithItsWorld) {
    StartFight();
    SettlementSystem::SetBattleProgress(SettlementSystem::BattleProgress::Lose);
    RunFrames();
    ASSERT_EQ(SettlementSystem::CurrentProgress(), SettlementSystem::BattleProgress::Lose);
    WeatherSystem::weatherType = WeatherType::Rainy;
    TimeSystem::Pause();
    TimeSystem::SetSlowSpeed(0.5f);
    Single<PowerSystem::Singleton>().CostPower(1, world);
    BattleMain::LockUpdateExp();
    RunFrames();
    ASSERT_EQ(TimeSystem::PresentationPace()->speed, 0);

    RestartEngine();
    LinkBattleWorld(World::Default());
    EXPECT_EQ(WeatherSystem::weatherType, WeatherType::Sunny);
    EXPECT_FALSE(TimeSystem::IsPause());
    EXPECT_EQ(TimeSystem::GameSpeed(), 1);
    TimeSystem::SetSlowMode();
    EXPECT_EQ(TimeSystem::GameSpeed(), TimeSystem::defaultSlowSpeed);
    EXPECT_EQ(PowerSystem::coolDown, 0);
    EXPECT_EQ(SettlementSystem::CurrentProgress(), SettlementSystem::BattleProgress::NotEnd);
    EXPECT_FALSE(BattleMain::IsLockUpdateExp);
    EXPECT_EQ(TimeSystem::PresentationPace()->speed, 1);
}

}  // namespace
}  // namespace hx
