/*
 * Drives the running game through its own screens to check the UI framework under real content.
 * The tests go through the home screen or the lineup first, then act on the manager or the
 * player's data and read back which views exist. GoHome must finish before a test relies on
 * anything the home screen opens.
 */
#include "battle/scene/lineup/actor_trigger.h"
#include "engine/render/camera.h"
#include "support/journey_test.h"
#include "tutorial/tutorial_view.h"
#include "ui/framework/dialogs/dialog_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

/// The framework under the game's own screens.
class FrameworkInGameTest : public JourneyTest {
protected:
    static UIManager& ui() { return UIManager::Instance(); }

    void GoHome() {
        game.Tap("btnEnter");
        game.WaitForView("MallView");
    }
};

TEST_F(FrameworkInGameTest, CloseAllEndsTheHomeDialogueAndSparesTheTutorial) {
    GoHome();
    game.WaitUntil("a speech bubble", [] { return static_cast<bool>(ui().TryGet<DialogView>()); });
    const Task<> closing = ui().CloseAll();
    game.Wait(20);

    EXPECT_TRUE(closing.IsDone());
    EXPECT_FALSE(FindShownView("MallView"));
    EXPECT_FALSE(ui().TryGet<DialogView>());
    EXPECT_TRUE(ui().TryGet<TutorialView>());
}

TEST_F(FrameworkInGameTest, ADayThatCannotBePaidOpensTheEnergyPopup) {
    GoHome();
    const int tooLittle = journey().GetCurDayEnergy() - 1;
    // One below the day's price is the closest balance that must be refused. The refusal has to
    // leave that balance untouched as well as open the popup.
    me().Player->energy->SetValue(tooLittle);

    EXPECT_FALSE(journey().TryCostCurDayEnergy());
    game.WaitForView("PopupEnergySupplyView");
    EXPECT_EQ(me().Player->energy->Value(), tooLittle);
}

TEST_F(FrameworkInGameTest, TheLineupTakesNoDragsUntilTheShuttersHaveOpened) {
    OpenLineup();
    // Both points are worked out again on each call, so the second drag starts from where the
    // actors stand by then. The seat is read straight after the drop.
    const auto dragMeleeOntoRanged = [&] {
        const auto pointOf = [](int64_t cardId) {
            const Vec3 feet = scene().GetActorTrigger(cardId)->GetTransform().Position();
            return Vec2(Camera::Main()->WorldToScreenPoint(feet)) + Vec2(0, 30);
        };
        game.Drag(pointOf(MELEE), pointOf(RANGED), 0.1f);
        return me().GetCardLineupInfo(MELEE)->seatIndex;
    };
    const Int2 seat = me().GetCardLineupInfo(MELEE)->seatIndex;

    ui().ShowCutScene();
    game.Wait(1);
    ui().CloseCutScene();
    // This drag comes soon after the close begins and must change nothing; the same drag after a
    // further wait must move the card.
    game.Wait(0.4f);
    EXPECT_EQ(dragMeleeOntoRanged(), seat);
    game.Wait(1);
    EXPECT_NE(dragMeleeOntoRanged(), seat);
}

}  // namespace
}  // namespace hx
