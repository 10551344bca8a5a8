/*
 * Opens the day map for a started lineup and checks that the walking party has one figure per
 * card, even when it is rebuilt or destroyed while figures load.
 */
#include "app/scenes/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "player/day_map/event_stage_walk_people.h"
#include "support/journey_test.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

class DayMapTest : public JourneyTest {
protected:
    DayMapTest() {
        OpenLineup();
        UIManager::Instance().CloseAll();
        SceneLoader::Instance().LoadNewScene("DayMap");
        game.WaitForView("EventStageView");
        game.Wait(1);
    }

    static Ref<EventStageWalkPeople> Party() { return SceneManager::Instance().FindComponent<EventStageWalkPeople>(); }
};

TEST_F(DayMapTest, APartyBuiltAgainOrGoneWhileItsFiguresLoadLeavesNoStrays) {
    const int figures = Party()->GetTransform().ChildCount();
    ASSERT_EQ(figures, me().GetCurrentLineup(0)->cards->Count());

    // The second call overtakes the first while it loads; both running to the end would leave too
    // many children.
    Party()->ReGenerate();
    Party()->ReGenerate();
    game.Wait(1);
    EXPECT_EQ(Party()->GetTransform().ChildCount(), figures) << "the overtaken build must stop";

    Party()->RunForward(2);
    Party()->ReGenerate();
    Party()->GetObject().Destroy();
    // Long enough for an abandoned build to show itself.
    game.Wait(3);
    EXPECT_FALSE(Party());
}

}  // namespace
}  // namespace hx
