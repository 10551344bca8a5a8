/*
 * Exercises the developer tools by scripted taps and keys: the debug panel in a fight, the skill
 * tool in the pause menu, the panel over the lineup, and the trials scene. Scripts handed to Play
 * hold one command per line, and the checks then read the game's singletons and the default world
 * directly. What one step leaves behind is often what the next one checks, so the order of the
 * steps within a test matters.
 */
#include <algorithm>

#include "app/gm_manager.h"
#include "battle/combat/weather_system.h"
#include "battle/data/records/unit.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "config/battle/skill_template.h"
#include "engine/ecs/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_test.h"
#include "tools/battle/battle_debug_view.h"
#include "tools/battle/suspend_debug_add_skill.h"
#include "tools/trials/number_trials.h"
#include "tools/trials/shape_trials.h"

namespace hx {
namespace {

// Looks at the units now in the default world, so the figure is a running total and not what the
// last tap added.
int AddedUnits() {
    int count = 0;
    World::Default().Each<UnitUidComponent>(
        [&count](Entity, const UnitUidComponent& unit) { count += unit.isDebugAddCharacter ? 1 : 0; });
    return count;
}

struct DebugPanel : GameTest {
    DebugPanel() : GameTest({.developer = true}) {}
};

TEST_F(DebugPanel, AddsUnitsAndSkillsChangesTheWeatherAndRemembersTheLastRole) {
    // Needed again after each restart, because the panel has to be opened anew in a new fight.
    const std::string open = "tap btnEnter\nwait-view BattleInfoView\nwait 1\nkey BackQuote\n";
    // The filter matches no role, so both add buttons are tapped with nothing chosen and must
    // leave the count at 0.
    Play(open + "tap inputFilter\ntype no such role\ntap AddEnemy\ntap AddSkill");
    EXPECT_EQ(AddedUnits(), 0);

    game.Restart();
    Play(open + "tap AddFriend\ntap AddHero\nwait 0.2\ntap AddSkill\ntap dropDownWeather\ntap Option[3]");
    Play("tap ShowRoles\ntap Monsters\ntap Role[0]\ntap AddRowEnemy\nwait 1");
    // AddFriend contributes nothing here, so the two units come from AddHero and AddRowEnemy.
    EXPECT_EQ(AddedUnits(), 2) << "a hero's role is refused as a friend";
    EXPECT_EQ(WeatherSystem::weatherType, WeatherType::Snowy);
    EXPECT_NE(BattleDebugView::GetLastClickSkillUniqueId(), 0);

    game.Restart();
    // Nothing is chosen in this run, so the text in the drop-down can only come from the run
    // before the restart.
    Play(open + "expect-text dropDownRole 201001_");
}

using PauseMenuTool = JourneyTest;

TEST_F(PauseMenuTool, GivesASkillWithoutFurtherLevelsOnceAtTheLastLevelTyped) {
    GMManager::Instance().SetEnable(true);
    OpenLineup();
    Play("tap FormationView/btnPause\nwait-view SuspendView\ntap inputSkillLevel\ntype 5");

    // The result of the search is dereferenced at once, so the tables must hold at least one skill
    // with no next one.
    const auto rows = SkillTemplateManager::Instance().GetTemplates();
    const int skillId = (*std::ranges::find_if(rows, [](const SkillTemplateExt* row) {
                            return row->SkillType == SkillType::Skill && row->NextSkill == 0;
                        }))->SkillUniqueId;
    const Ref<SuspendDebugAddSkill> tool = SceneManager::Instance().FindComponent<SuspendDebugAddSkill>();
    tool->AddSkill(skillId);
    // The second call must neither add another copy nor move the level away from the 5 that was
    // typed.
    tool->AddSkill(skillId);

    const std::vector<SkillPtr> skills = me().GetPlayerHero()->SkillsOrNone();
    // Stops the test on a wrong count, because the next line dereferences what it finds.
    ASSERT_EQ(std::ranges::count(skills, skillId, &SkillInfo::configId), 1);
    EXPECT_EQ((*std::ranges::find(skills, skillId, &SkillInfo::configId))->level, 5);
}

using PanelOverLineup = JourneyTest;

TEST_F(PanelOverLineup, ATapOnTheDeveloperPanelOpensNoPartnerBeneathIt) {
    GMManager::Instance().SetEnable(true);
    GMManager::Instance().EnableSwitch = true;
    OpenLineup();
    Play("key BackQuote\nwait 0.3");
    const Ref<ActorTrigger> partner = scene().GetActorTrigger(MELEE);
    ASSERT_TRUE(partner);
    const Vec2 onPartner = Vec2(Camera::Main()->WorldToScreenPoint(partner->GetTransform().Position())) + Vec2(0, 30);

    // Slides the panel until a bare corner of it, clear of its buttons, lies over the partner.
    const Ref<RectTransform> panel = FindWidgets("objDebugTool").at(0);
    const Rect shown = panel->ScreenRect();
    // One hundredth of the size in from the minimum corner: on a panel of 400 by 600, the point
    // lies 4 and 6 inside it.
    const Vec2 bare = shown.Min() + shown.Size() * 0.01f;
    const RectTransform& parent = *panel->ParentRect();
    // Both points are converted to the parent's space before they are subtracted, since the local
    // position is measured there and a difference in screen pixels need not have the same scale.
    panel->SetLocalPosition(panel->LocalPosition() +
                            Vec3(parent.ScreenToLocalPoint(onPartner) - parent.ScreenToLocalPoint(bare), 0));
    game.Tap(onPartner);
    game.Wait(1);
    EXPECT_FALSE(FindShownView("PopupHeroCardDetailsView"));

    // With the panel closed, the same tap must open the partner's details. This shows that the
    // point does lie on the partner, and that it was the panel that stopped the first tap.
    Play("key BackQuote\nwait 0.3");
    game.Tap(onPartner);
    game.WaitForView("PopupHeroCardDetailsView", 2);
}

// Construction returns only once HitBox can be reached, so a test can tap straight away.
struct Trials : GameTest {
    Trials() : GameTest({.developer = true, .firstScene = "Trials"}) { game.Reach("HitBox"); }

    template <class T>
    static T& On(std::string_view object) {
        return *SceneManager::Instance().FindObject(object)->GetComponent<T>();
    }
};

TEST_F(Trials, EveryButtonWorksAndTheHitsAreThoseDrawn) {
    for (const Ref<RectTransform>& button : ControlWidgets()) game.Tap(button->Name());
    EXPECT_TRUE(log.Saw("Drop itemId: "));
    EXPECT_TRUE(On<TestCollision>("Circle").CheckCollision());
    EXPECT_TRUE(On<TestCollision>("Sector").CheckCollision());
    EXPECT_FALSE(On<TestCollision>("Box").CheckCollision());

    // The error is provoked on purpose: however many rolls one tap makes, it must be reported
    // once.
    On<TestFixedRandom>("Numbers").min = -1;
    game.Tap("RollMany");
    EXPECT_EQ(log.TakeErrors("TestRandom needs"), 1);
}

}  // namespace
}  // namespace hx
