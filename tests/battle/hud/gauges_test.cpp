/*
 * Checks what the fight's gauges show for a given state of the records: health bars, the warning
 * at the screen's edge, the countdown and the nightfall. Most tests write a record directly, let
 * frames or seconds pass and then read colours, shader values or sorting orders from the rendered
 * parts. Health bars skip units marked as settled in HealthMarks, so a test that hurts a monster
 * by hand must also stir it. The last test drives BarTrail alone, with times of its own and no
 * fight.
 */
#include <algorithm>
#include <vector>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/health_marks.h"
#include "battle/hud/hud_test.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/markers/hp_bar_behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/day_life_behaviour.h"

namespace hx {
namespace {

class GaugesTest : public HudTest {
protected:
    // The part is looked up by name below the hero's bar and dereferenced at once, so it has to
    // exist and carry a SpriteRenderer.
    static SpriteRenderer& HeroBar(std::string_view part) {
        const Transform& bar = World::Default().Attached<HPBarBehaviour>(party::Hero(World::Default()))->GetTransform();
        return *bar.FindDescendant(part)->GetObject().GetComponent<SpriteRenderer>();
    }
    // Clip2 is where the life ends and Clip where the trail behind it ends, both as fractions of
    // the bar.
    static float Life(ShaderProperty end) { return HeroBar("spriteLife").Overrides().GetFloat(end); }
    // Sets the health without any damage rule, so nothing is stirred. The hero's bar can do
    // without that, since only normal monsters ever settle.
    static void SetHeroHp(float fraction) {
        auto& attributes = Hero<AttributeComponent>();
        attributes.HP = RoundToInt(static_cast<float>(attributes.FinalMaxHP()) * fraction);
    }
};

TEST_F(GaugesTest, AWoundLeavesATrailThatWaitsAndThenShrinks) {
    SetHeroHp(0.5f);
    game.Wait(0.2f);
    EXPECT_NEAR(Life(ShaderProperty::Clip2), 0.5f, 0.01f);
    // The wound's own frame moves the trail on by one frame's share; then it waits.
    EXPECT_NEAR(Life(ShaderProperty::Clip), 1 - 1 / 60.f, 1e-4f);
    // At 1/60 a frame the trail needs about half a second from 0.983 down to 0.5, so it has
    // arrived by now. Exact equality shows that it stops at the life's end and does not run past
    // it.
    game.Wait(0.8f);
    EXPECT_EQ(Life(ShaderProperty::Clip), Life(ShaderProperty::Clip2));
}

TEST_F(GaugesTest, TheBarAndTheScreensEdgeWarnOnlyWhileTheHeroIsLow) {
    // The image is there before the wound; its alpha, not its presence, carries the warning.
    const Ref<Image> edge = FindWidgets("hpWarning").at(0)->GetObject().GetComponent<Image>();
    SetHeroHp(0.2f);
    game.Wait(1);
    EXPECT_GT(HeroBar("spriteWarning1").color.a, 0.5f);
    EXPECT_GT(edge->GetColor().a, 0);

    SetHeroHp(1);
    game.Wait(1.2f);
    EXPECT_EQ(HeroBar("spriteWarning1").color.a, 0);
    EXPECT_EQ(edge->GetColor().a, 0);
}

TEST_F(GaugesTest, AMonstersBarShowsFromItsFirstWoundAndDoesNotStayOnItsBody) {
    World& world = World::Default();
    Entity monster;
    game.WaitUntil("a monster", [&] {
        world.Each<Ref<HPBarBehaviour>>([&](Entity unit, const Ref<HPBarBehaviour>& bar) {
            if (bar->IsNormalMonster()) monster = unit;
        });
        return static_cast<bool>(monster);
    });
    // This reference does not keep the bar alive: it turns false once the object is destroyed,
    // which the last check relies on.
    const Ref<GameObject> bar = world.Attached<HPBarBehaviour>(monster)->GetObject();
    EXPECT_FALSE(bar->IsActiveSelf());
    // With 1 point left the monster soon falls in the fight, and the wait below needs its death.
    world.Get<AttributeComponent>(monster).HP = 1;
    world.Held<HealthMarks>().Stir(monster);  // as every rule that wounds does
    game.RunFrames(1);
    EXPECT_TRUE(bar->IsActiveSelf());
    game.WaitUntil("the monster's end", [&] { return !world.Exists(monster); });
    game.RunFrames(1);
    EXPECT_FALSE(bar);
}

// The bars pass over a settled unit without reading its records: through a fight, with its wounds, shields and deaths,
// a bar that is settled always has nothing to show, and monsters that settle are stirred again once they are hurt.
TEST_F(GaugesTest, ASettledBarHasNothingToShowUntilItsUnitIsStirred) {
    World& world = World::Default();
    const HealthMarks& marks = world.Held<HealthMarks>();
    std::vector<Entity> everSettled;
    std::vector<Entity> stirred;
    int settledLooks = 0;
    // Stops early once three units have been stirred, and gives up after 1200 frames.
    for (int frame = 0; frame < 1200 && stirred.size() < 3; ++frame) {
        game.RunFrames(1);
        world.Each<Ref<HPBarBehaviour>, CombatComponent, AttributeComponent>(
            [&](Entity unit, const Ref<HPBarBehaviour>&, const CombatComponent& combat,
                const AttributeComponent& attributes) {
                const bool wasSettled = std::ranges::find(everSettled, unit) != everSettled.end();
                if (!marks.IsSettled(unit)) {
                    // Only a unit seen settled before counts, and only once: one that settles at
                    // frame 10 and is unsettled from frame 40 on is added at frame 40, while a
                    // newcomer that never settled is left out.
                    if (wasSettled && std::ranges::find(stirred, unit) == stirred.end()) stirred.push_back(unit);
                    return;
                }
                ++settledLooks;
                if (!wasSettled) everSettled.push_back(unit);
                EXPECT_TRUE(combat.isAlive && combat.roleType == RoleType::MonsterNormal &&
                            attributes.HPPercentWithSheild() >= 1)
                    << "frame " << frame << ", unit " << unit.index;
            });
    }
    // These two show that the expectation in the loop was really put to the test.
    EXPECT_GT(settledLooks, 0);
    EXPECT_GE(stirred.size(), 3U);
}

TEST_F(GaugesTest, TheHerosBarIsDrawnOverEveryOther) {
    World& world = World::Default();
    game.RunFrames(1);
    int shownBars = 0;
    world.Each<Ref<HPBarBehaviour>>([&](Entity, const Ref<HPBarBehaviour>& other) {
        if (other->IsPlayer() || !other->GetObject().IsActiveInHierarchy()) return;
        const Transform& frame = *other->GetTransform().FindDescendant("bg1");
        EXPECT_GT(HeroBar("bg1").sortingOrder, frame.GetObject().GetComponent<SpriteRenderer>()->sortingOrder);
        ++shownBars;
    });
    // Guards against a pass in which no other bar was there to compare.
    EXPECT_GT(shownBars, 0);
}

TEST_F(GaugesTest, TheLastSecondsAreCountedWhileNightFalls) {
    const Ref<Image> night = UIManager::Instance().GetDayLifeBehaviour()->GetComponent<Image>();
    EXPECT_FALSE(night->IsEnabled());
    EXPECT_FALSE(IsShown("bigCountDown"));

    // The fight is a second old, so after another half second 4.5 of the 6 are left, and the count
    // is rounded up to 5.
    TimeSystem::SetBattleMaxDuration(6);
    game.Wait(0.5f);
    EXPECT_EQ(TextIn("bigCountDown"), "5");
    EXPECT_NEAR(night->GetColor().a, 0.45f * 0.8f * DayLifeBehaviour::FadeInAlpha, 0.01f);

    // The clear circle stays on the hero when the camera looks elsewhere.
    BattleCameraController& camera = *scene().CameraRig();
    // The camera must stop following first, or it would go back to the hero and undo the shift.
    camera.SetFollowMode({});
    camera.GetTransform().SetPosition(camera.GetTransform().Position() + Vec3(6, 0, 4));
    game.RunFrames();
    const Vec4 circle = night->GetMaterial()->GetVector(ShaderProperty::Circle1);
    const Vec2 hero{
        Camera::Main()->WorldToViewportPoint(party::PositionOf(World::Default(), party::Hero(World::Default())))};
    EXPECT_LT(Distance(Vec2(circle), hero), 0.01f);
    // The hero has to be clearly off the middle of the view, or a circle fixed to the middle would
    // pass as well.
    EXPECT_GT(Distance(hero, Vec2(0.5f)), 0.1f);
}

TEST(BarTrailTest, ASeriesOfHitsHoldsItOnlySoLong) {
    // The trail's end starts at 1. A fresh hit 1.4 seconds into the series still holds it; at 1.6
    // seconds it falls by the step of 0.1 in spite of the hit.
    BarTrail trail{.seriesStart = 10};
    trail.Advance(0.5f, true, 11.4, 0.1f);
    EXPECT_EQ(trail.end, 1);
    trail.Advance(0.5f, true, 11.6, 0.1f);
    EXPECT_FLOAT_EQ(trail.end, 0.9f);
}

}  // namespace
}  // namespace hx
