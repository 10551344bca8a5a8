#include <algorithm>

#include "app/gm_manager.h"
#include "battle/combat/weather_system.h"
#include "battle/data/records/unit.h"
#include "config/battle/skill_template.h"
#include "engine/ecs/world.h"
#include "engine/scene/scene_manager.h"
#include "support/journey_test.h"
#include "tools/battle/battle_debug_view.h"
#include "tools/battle/suspend_debug_add_skill.h"
#include "tools/trials/number_trials.h"
#include "tools/trials/shape_trials.h"

namespace hx {
namespace {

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
    const std::string open = "tap btnEnter\nwait-view BattleInfoView\nwait 1\nkey BackQuote\n";
    Play(open + "tap inputFilter\ntype no such role\ntap AddEnemy\ntap AddSkill");
    EXPECT_EQ(AddedUnits(), 0);

    game.Restart();
    Play(open + "tap AddFriend\ntap AddHero\nwait 0.2\ntap AddSkill\ntap dropDownWeather\ntap Option[3]");
    Play("tap ShowRoles\ntap Monsters\ntap Role[0]\ntap AddRowEnemy\nwait 1");
    EXPECT_EQ(AddedUnits(), 2) << "a hero's role is refused as a friend";
    EXPECT_EQ(WeatherSystem::weatherType, WeatherType::Snowy);
    EXPECT_NE(BattleDebugView::GetLastClickSkillUniqueId(), 0);

    game.Restart();
    Play(open + "expect-text dropDownRole 201001_");
}

using PauseMenuTool = JourneyTest;

TEST_F(PauseMenuTool, GivesASkillWithoutFurtherLevelsOnceAtTheLastLevelTyped) {
    GMManager::Instance().SetEnable(true);
    OpenLineup();
    Play("tap FormationView/btnPause\nwait-view SuspendView\ntap inputSkillLevel\ntype 5");

    const auto rows = SkillTemplateManager::Instance().GetTemplates();
    const int skillId = (*std::ranges::find_if(rows, [](const SkillTemplateExt* row) {
                            return row->SkillType == SkillType::Skill && row->NextSkill == 0;
                        }))->SkillUniqueId;
    const Ref<SuspendDebugAddSkill> tool = SceneManager::Instance().FindComponent<SuspendDebugAddSkill>();
    tool->AddSkill(skillId);
    tool->AddSkill(skillId);

    const std::vector<SkillPtr> skills = me().GetPlayerHero()->SkillsOrNone();
    ASSERT_EQ(std::ranges::count(skills, skillId, &SkillInfo::configId), 1);
    EXPECT_EQ((*std::ranges::find(skills, skillId, &SkillInfo::configId))->level, 5);
}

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

    On<TestFixedRandom>("Numbers").min = -1;
    game.Tap("RollMany");
    EXPECT_EQ(log.TakeErrors("TestRandom needs"), 1);
}

}  // namespace
}  // namespace hx
