/*
 * Plays touches, drags and keys against a running fight and checks the commands, power, game speed
 * and widgets that come of them. Hold leaves a finger down in mid-drag, so a test can look at the
 * aim before LetGo ends it. Two commands are told apart throughout: searchInfo belongs to a
 * skill's aim and moveAttackInfo to movement, and each has its own indicatorEnable. Whether a
 * skill was cast is read from the power, which SetUp puts at 9 and a cast lowers.
 */
#include "app/events/battle_events.h"
#include "battle/flow/power_system.h"
#include "battle/hud/aiming/battle_indicator.h"
#include "battle/hud/aiming/battle_indicator_item.h"
#include "battle/hud/aiming/indicator_info.h"
#include "battle/hud/controls/battle_indicator_commander.h"
#include "battle/hud/hud_test.h"
#include "config/battle/skill_template.h"
#include "config/constant_template.h"
#include "engine/render/camera.h"

namespace hx {
namespace {

class ControlsTest : public HudTest {
protected:
    // A point away from the skill icon, where a press brings up the joystick.
    static constexpr Vec2 PAD{300, 600};

    void SetUp() override {
        HudTest::SetUp();
        // Checks for "not cast" ask for at least 9 rather than exactly 9, so power gained while a
        // test runs does not upset them.
        Power() = 9;
        icon = game.Reach("listParent");
    }

    static float& Power() { return Single<PowerBar>().power; }
    static bool IsAiming() { return Commands().searchInfo.indicatorEnable; }
    static Vec2 HeroOnScreen() {
        return {Camera::Main()->WorldToScreenPoint(party::PositionOf(World::Default(), party::Hero(World::Default())))};
    }

    /// Presses, and moves by `way` once the drag has begun.
    void Hold(Vec2 from, Vec2 way, int finger = 0) {
        // The finger goes 20 pixels along the way first and the whole way after that: from the
        // icon with {-40, 0} it ends 60 pixels to the left. The way needs a length, since its
        // direction gives the first step.
        const Vec2 start = from + Normalize(way) * 20.f;
        game.Press(from, finger);
        // Frames run between the moves so that press, start of drag and drag are each seen as a
        // step of their own.
        game.RunFrames(2);
        game.Move(start, finger);
        game.RunFrames(2);
        game.Move(start + way, finger);
        game.RunFrames(2);
    }

    void LetGo(int finger = 0) {
        game.Release(finger);
        game.Wait(0.6f);
    }

    Vec2 icon{};
};

TEST_F(ControlsTest, AnAimSlowsTheFightAndCastsOnlyOutsideTheCancelArea) {
    Hold(icon, {-40, 0});
    EXPECT_FLOAT_EQ(TimeSystem::GameSpeed(), 0.2f);
    EXPECT_NEAR(Commands().searchInfo.indicatorDir.x, -1, 1e-4);

    // Taken while the aim is held, since currentItem belongs to the aim under way. The same object
    // is looked at after the release, where it has to be switched off but still exist.
    const GameObject& shape = BattleIndicator::Instance()->currentItem->GetObject();
    game.Move(FindWidgets("cancelArea").at(0)->ScreenRect().Center());
    game.RunFrames(2);
    EXPECT_TRUE(shape.GetTransform().FindDescendant("redNode")->GetObject().IsActiveInHierarchy());
    LetGo();
    EXPECT_GE(Power(), 9);
    EXPECT_EQ(TimeSystem::GameSpeed(), 1);
    EXPECT_FALSE(shape.IsActiveSelf());

    // The same drag released outside the area spends power, which shows that the cancel area alone
    // held back the first cast.
    Hold(icon, {-40, 0});
    LetGo();
    EXPECT_LT(Power(), 9);
}

TEST_F(ControlsTest, TheCancelAreaIsWhereItStoodWhenTheHudWasMade) {
    // The area can be found only while an aim shows it, so this first aim serves to learn its
    // place. It is released there, which cancels it and leaves the power for the aim below.
    Hold(icon, {-40, 0});
    RectTransform& area = *FindWidgets("cancelArea").at(0);
    const Vec2 first = area.ScreenRect().Center();
    game.Move(first);
    LetGo();
    area.SetAnchoredPosition(area.AnchoredPosition() + Vec2(0, 600));

    Hold(icon, {-40, 0});
    const GameObject& shape = BattleIndicator::Instance()->currentItem->GetObject();
    const auto willCancel = [&] { return shape.GetTransform().FindDescendant("redNode")->GetObject().IsActiveSelf(); };
    // The widget now stands 600 units further along y, yet its new middle must not cancel, while
    // the point where it used to be still does.
    game.Move(area.ScreenRect().Center());
    game.RunFrames(2);
    EXPECT_FALSE(willCancel());
    game.Move(first);
    game.RunFrames(2);
    EXPECT_TRUE(willCancel());
    LetGo();
    EXPECT_GE(Power(), 9);
}

TEST_F(ControlsTest, AnIconRefusesWhileThePowerIsShort) {
    Power() = 0;
    // Gives the HUD time to take in the empty bar before the press.
    game.RunFrames(2);
    Hold(icon, {-40, 0});
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(IsShown("cancelArea"));
}

TEST_F(ControlsTest, AHeldAimOutlastsARebuildAndTheFightsPhasesUntilTheBattleUIHides) {
    Hold(icon, {-40, 0});
    ASSERT_TRUE(IsAiming());
    BattleIndicator::Instance()->RefreshAll(party::Hero(World::Default()));
    EXPECT_TRUE(IsAiming());
    // A change of phase alone must leave the aim be; what ends it is the event published below.
    ECSScene::StateType = BattleStateType::WaitDeathAnim;
    game.RunFrames(3);
    EXPECT_TRUE(IsAiming());
    // No frame runs between the event and the check, so the aim has to end within Publish itself.
    scene().Publish(BattleEventStateHideBattleUI{});
    EXPECT_FALSE(IsAiming());
    // Back in the fighting phase, the late release of the finger must still not cast the skill
    // whose aim has ended.
    ECSScene::StateType = BattleStateType::Battling;
    LetGo();
    EXPECT_GE(Power(), 9);
}

TEST_F(ControlsTest, TheEndOfTheFightCancelsAHeldAim) {
    Hold(icon, {-40, 0});
    ASSERT_TRUE(IsAiming());
    scene().CleanEcs();
    // Unlike the hiding of the battle UI, the end of the fight is given a few frames to take the
    // aim away.
    game.RunFrames(3);
    EXPECT_FALSE(IsAiming());
}

TEST_F(ControlsTest, EveryAimedSkillOfTheTablesHasAShape) {
    int count = 0;
    for (SkillTemplateExt& skill : SkillTemplateManager::Instance().Rows()) {
        if (skill.SkillSpellType != SkillSpellType::Initiative || skill.SkillType != SkillType::Skill) continue;
        const IndicatorInfo info = ResolveIndicatorInfo(skill.GetData());
        EXPECT_TRUE(info.indicatorType == SkillIndicatorType::Entity || info.collisionSize > 0) << skill.Name;
        // This holds both ways: a Dir skill with no fly distance fails, and so does a skill of
        // another shape that has one.
        EXPECT_EQ(info.indicatorType == SkillIndicatorType::Dir, info.flyDistance > 0) << skill.Name;
        ++count;
    }
    // Without this, a table with no matching row would pass with nothing checked.
    EXPECT_GT(count, 0);
}

TEST_F(ControlsTest, OneFingerSteersWhileAnotherAims) {
    const Vec3 start = party::PositionOf(World::Default(), party::Hero(World::Default()));
    Hold(PAD, {0, 300});
    EXPECT_LT(Distance(FindWidgets("moveBG").at(0)->ScreenRect().Center(), PAD), 1);
    // The finger is 320 pixels from where it pressed, 20 to begin the drag and 300 more, but the
    // knob is drawn no further out than 175.
    EXPECT_EQ(FindWidgets("moveIndicator").at(0)->AnchoredPosition(), Vec2(0, 175));

    // Finger 1 aims and is lifted first, while finger 0 still steers; the hero walks on until the
    // last release.
    Hold(icon, {-40, 0}, 1);
    EXPECT_TRUE(IsAiming());
    EXPECT_TRUE(Commands().moveAttackInfo.indicatorEnable);
    LetGo(1);
    game.Wait(1);
    LetGo();
    const Vec3 stop = party::PositionOf(World::Default(), party::Hero(World::Default()));
    EXPECT_GT(stop.z, start.z + 2);
    EXPECT_FALSE(Commands().moveAttackInfo.indicatorEnable);
}

TEST_F(ControlsTest, TheKeysSteerUntilTheyAreLetGoAndThenReleaseOnlyOnce) {
    struct Case {
        Key key;
        Vec3 way;
    };
    for (const Case& step : {Case{Key::A, -VEC_RIGHT}, Case{Key::Right, VEC_RIGHT}, Case{Key::W, VEC_FORWARD},
                             Case{Key::Down, -VEC_FORWARD}}) {
        const Vec3 start = party::PositionOf(World::Default(), party::Hero(World::Default()));
        game.SetKey(step.key, true);
        for (int frame = 0; frame < 40; ++frame) {
            game.RunFrames();
            // The command is written afresh each frame, so it stays ahead of the walking hero.
            const Vec3 ahead = Commands().moveAttackInfo.indicatorPosition -
                               party::PositionOf(World::Default(), party::Hero(World::Default()));
            ASSERT_TRUE(Commands().moveAttackInfo.indicatorEnable) << frame;
            // Half the length means within 60 degrees of the key's way. The comparison is strict,
            // so a command on the hero's own spot, with a length of 0, fails too.
            EXPECT_GT(glm::dot(ahead, step.way), 0.5f * Length(ahead)) << frame;
        }
        game.SetKey(step.key, false);
        game.RunFrames(3);
        EXPECT_GT(glm::dot(party::PositionOf(World::Default(), party::Hero(World::Default())) - start, step.way), 1)
            << static_cast<int>(step.key);
        EXPECT_FALSE(Commands().moveAttackInfo.indicatorEnable);

        // A release repeated on every idle frame would take away the command that a finger holds.
        game.Press(Vec2(200, 1600));
        game.RunFrames(5);
        EXPECT_TRUE(Commands().moveAttackInfo.indicatorEnable) << static_cast<int>(step.key);
        LetGo();
    }
}

TEST_F(ControlsTest, ATapOnTheGroundOrOnAFriendLeavesNoCommandBehind) {
    for (const Vec2& place : {Vec2(200, 1600), HeroOnScreen()}) {
        game.Press(place);
        game.RunFrames(2);
        EXPECT_TRUE(Commands().moveAttackInfo.indicatorEnable);
        LetGo();
        EXPECT_FALSE(Commands().moveAttackInfo.indicatorEnable);
    }
}

TEST_F(ControlsTest, ADoubleTapKeepsAGroupUntilATouchElsewhere) {
    // Worked out once, so both taps fall on the same pixel.
    const Vec2 hero = HeroOnScreen();
    game.Tap(hero);
    game.Tap(hero);
    EXPECT_TRUE(BattleIndicatorCommander::Instance()->isSelectMultiEntities());
    for (const Vec3& offset : Commands().targetEntitiesOffsets) EXPECT_LE(Length(offset), 1.501f);

    game.Tap(Vec2(200, 1700));
    EXPECT_TRUE(BattleIndicatorCommander::Instance()->isSelectNoneEntity());
}

TEST_F(ControlsTest, ZoomStaysWithinTheHeightLimits) {
    const Transform& camera = Camera::Main()->GetTransform();
    // Twenty steps in one direction drive the camera against its limit: -1 raises it to the
    // maximum and 1 lowers it to the minimum.
    for (int step = 0; step < 20; ++step) BattleIndicatorCommander::ZoomCamera(-1, 300, 1);
    EXPECT_NEAR(camera.Position().y, ConstantTemplateManager::Template().BattleCameraHeightMax, 0.01);
    for (int step = 0; step < 20; ++step) BattleIndicatorCommander::ZoomCamera(1, 300, 1);
    EXPECT_NEAR(camera.Position().y, ConstantTemplateManager::Template().BattleCameraHeightMin, 0.01);
}

}  // namespace
}  // namespace hx
