/*
 * Plays the tutorial as a player would, from the first fight to the lesson on a new difficulty,
 * and checks which steps remain pending. A test waits until the overlay shows the text of a step,
 * does what it asks, and then looks at the overlay, the clock or the list of pending ids.
 * NewPlayer starts with no progress and obeys prompts turn by turn, while LaterLessons starts
 * chosen steps by id and arranges the cards and relics that trigger them. Lessons share one
 * screen, so many checks concern who holds it and when it is given up.
 */
#include <algorithm>

#include "app/host/stand_in_host.h"
#include "app/language/language_tools.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/flow/time_system.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/views/item_cell.h"
#include "config/battle/role_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "engine/ecs/local_transform.h"
#include "screens/home/encounters/event_shop_view.h"
#include "support/journey_test.h"
#include "tutorial/steps/battlefield.h"
#include "tutorial/steps/guidance.h"
#include "tutorial/steps/tutorial_step_first_evo_partner.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Waited after a text appears and before the test acts on it.
constexpr float READING_SECONDS = 0.6f;
constexpr Vec2 THUMB{300, 500};
// A point at the left edge, away from the controls in use. Depending on the moment, a tap here
// must be swallowed, close a popup or end a lesson.
constexpr Vec2 CORNER{20, 1200};

TutorialManager& Tutorial() { return TutorialManager::Instance(); }

// Refers to the player's own list, so each call shows the steps as they stand at that moment. Call
// it again after a restart, since the old reference belongs to the player from before.
const std::vector<int>& PendingSteps() { return *Me::Instance().Player->tutorialToCompleteIds; }

// Compares with the text in the current language: the topic "start_journey" is looked up as
// "tutorial_dialogue_step_start_journey". The overlay must be active as well, so text left in a
// hidden overlay does not count. The overlay itself must already exist.
bool Says(const std::string& topic) {
    return Contains(TextOf(Tutorial().tutorialView->GetRectTransform()),
                    LanguageTools::GetText("tutorial_dialogue_step_" + topic)) &&
           Tutorial().tutorialView->IsActiveAndEnabled();
}

void WaitForText(GameDriver& game, const std::string& topic) {
    game.WaitUntil(topic, [&] { return Says(topic); });
    game.Wait(READING_SECONDS);
}

// Looks for the name as a whole argument of any recorded call to the host, whichever call that
// was.
bool WasReported(const GameDriver& game, const std::string& eventName) {
    return std::ranges::any_of(game.GetHost().calls, [&](const StandInHost::Call& call) {
        return std::ranges::count(call.arguments, eventName) > 0;
    });
}

class NewPlayer : public GameTest {
protected:
    /// Does what the tutorial asks: casts when prompted, takes scissors to a captive, and otherwise stands and fights.
    void Obey() {
        // Throws when there is no hero, so this may be called only while a fight is on.
        const battlefield::Fighter hero = battlefield::Hero(World::Default()).value();
        // The prompt to cast comes first, because time stands still until it is answered.
        if (Says("trigger_skill")) return Cast(hero);
        if (!Says("first_stage_rescue_friend")) return;

        const World& world = World::Default();
        const std::vector<Entity> captives = world.Entities<RescueComponent>();
        if (captives.empty()) return;
        const Vec3 way = world.Get<LocalTransform>(captives.front()).position - hero.position;
        // Closer than 1.5 the hero stands still at the captive. An offset of (1, 0, 1) has a
        // length of about 1.41 and needs no step, while (3, 0, 4) has a length of 5 and steers
        // towards {3, 4}.
        if (Length(way) > 1.5f) Steer({way.x, way.z});
    }

    // Only the direction counts, not its length: {3, 4} becomes (0.6, 0.8), and the finger slides
    // by (90, 120) from the thumb's place to (390, 620). A zero direction has no meaning here.
    void Steer(Vec2 direction) {
        game.Press(THUMB);
        // Gives the press a frame of its own before the finger moves.
        game.RunFrames();
        game.Move(THUMB + Normalize(direction) * 150.0f);
        game.Wait(0.2f);
        game.Release();
    }

    void Cast(const battlefield::Fighter& hero) {
        EXPECT_TRUE(TimeSystem::IsPause());
        // Throws if no target is found, which ends the test at the cause.
        const Vec3 way =
            battlefield::FindSkillTarget(World::Default(), hero, 10, true).value().position - hero.position;
        const Vec2 icon = TutorialView::CenterOf(*FindWidgets("listParent/imageIcon").at(0));
        // The ground's x and z become the screen's x and y, so the drag points from the icon the
        // way the target lies from the hero.
        game.Drag(icon, icon + Normalize(Vec2(way.x, way.z)) * 100.0f);
        game.RunFrames(3);
        // A failure leaves this method before the cast is counted, and the loop that calls Obey
        // then stops at HasFailure.
        ASSERT_FALSE(Says("trigger_skill")) << "the drag that the hand shows must count";
        ++casts;
    }

    int casts = 0;
};

TEST_F(NewPlayer, IsLedThroughTheFirstFightAndIntoAJourney) {
    game.Tap("btnEnter");
    WaitForText(game, "first_stage_touch_to_move");
    EXPECT_TRUE(TimeSystem::IsPause());
    Steer({1, 0});
    // The step has to let time run again as soon as the hero is steered.
    EXPECT_FALSE(TimeSystem::IsPause());
    WaitForText(game, "first_stage_stop_move_to_attack");

    bool wasPraised = false;
    // Each turn waits at least 0.1 seconds, so 1500 turns give the fight 150 seconds or more of
    // game time before the test gives up.
    for (int turn = 0; turn < 1500 && battlefield::IsBattling() && !HasFailure(); ++turn) {
        Obey();
        // Remembered across turns, because the line may be gone again by the end of the fight.
        wasPraised = wasPraised || Says("first_stage_become_more_power");
        game.Wait(0.1f);
    }
    EXPECT_TRUE(wasPraised);
    // The prompt must be shown and answered exactly once in the whole fight.
    EXPECT_EQ(casts, 1);

    game.WaitForView("SettlementView");
    EXPECT_THAT(PendingSteps(), ElementsAre(2));
    EXPECT_TRUE(WasReported(game, "Guide_Tutorial_Stage_Finish"));
    EXPECT_EQ(Me::Instance().Player->currentStageId, StageInfo::STAGE_ID_FIRST);
    game.Tap("SettlementView/btnBack2Home");

    WaitForText(game, "start_journey");
    game.WaitForView("MallView");
    for (const Ref<RectTransform>& control : ControlWidgets()) {
        // While the overlay points at one button, that button alone may be reachable by touch.
        EXPECT_EQ(FindTouchPoint(*control).has_value(), control->Name() == "btnEnter") << control->Path();
    }
    game.Tap("btnEnter");
    game.WaitUntil("the first day's fight", battlefield::IsBattling);
    // The steps that are left must survive a restart in the middle of the fight, and in this
    // order.
    game.Restart();
    game.WaitForView("GameLogin");
    EXPECT_THAT(PendingSteps(), ElementsAre(12, 9, 10));
}

class LaterLessons : public JourneyTest {
protected:
    static void Begin(const std::vector<int>& steps) { Tutorial().tutorialFlow->InitTutorial(steps); }

    // Together with the card already held, the two copies make the three of a kind that the
    // evolution lesson waits for.
    static void RecruitTwins() {
        const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(Card(MELEE)->configId);
        me().AddCardItem(&role, 1, true);
        me().AddCardItem(&role, 1, true);
    }

    // Takes the first relic in the table, which must therefore hold at least one.
    static void FindRelic() {
        const auto relics = BattleItemTemplateManager::Instance().GetTemplatesByType(BattleItemType::Relic);
        me().AddDropItem(ItemTemplateManager::Instance().Require(relics.front()->Id), 1);
    }

    void TapChosenModel() {
        // The cast to a reference throws if another step holds the screen. Some step must be in
        // progress, since the pointer is dereferenced first.
        const auto& step = dynamic_cast<TutorialStepFirstEvoPartner&>(*Tutorial().tutorialFlow->processingStep);
        game.Tap(guidance::ScreenPointOf(step.targetActorTrigger->GetTransform().Position() + Vec3(0, 0, 0.8f)));
    }
};

// The conditions of all three lessons are met before the lineup opens: twins for the evolution, a
// relic to drag and a fallen card to revive. They must still come one after another.
TEST_F(LaterLessons, ComeOneAtATimeInTheirOrder) {
    Begin({12, 9, 10});
    RecruitTwins();
    FindRelic();
    Card(RANGED)->currentHp = 0;
    OpenLineup();

    WaitForText(game, "first_evo_partner");
    TapChosenModel();
    // The button is known to the guidance only once the popup has made it, so the test waits for
    // it and not for a fixed time.
    game.WaitUntil("the details", [] { return bool(guidance::Widget(TutorialStepWidget::CARD_INFO_EVO_BUTTON)); });
    game.RunFrames();
    game.Tap(CORNER);  // must not close the popup
    WaitForText(game, "first_evo_partner_click_evo_button");
    game.Tap("btnEvolution");
    WaitForText(game, "first_evo_partner_select_one");
    game.Tap(CORNER);
    game.Tap("PopupHeroCardEvolutionView/Choice[0]");
    game.WaitForView("PopupEvolutionView");
    game.Wait(2.5f);
    // Unlike the two taps on the corner before it, this one has to get through and close the view.
    game.Tap(CORNER);

    WaitForText(game, "drag_relics");
    const auto relic = guidance::FirstCellOf<ItemCell>(TutorialStepWidget::FORMATION_BACKPACK_CONTENT);
    const Vec2 hole = TutorialView::CenterOf(*RectOf(relic->GetObject()));
    game.Drag(hole, hole - Vec2(300, 0));  // scrolls the list, which must come back
    game.Wait(0.2f);
    // Read after the list has settled, so that the drop aims at where the partner now stands.
    const Vec3 partner = scene().GetTeammatesList().at(1)->GetTransform().Position();
    game.Drag(hole, guidance::ScreenPointOf(partner + Vec3(0, 0, 1)));

    WaitForText(game, "click_revive_button");
    // Steps 12 and 9 are done, and 11 has joined the list ahead of 10, which is now being taught.
    EXPECT_THAT(PendingSteps(), ElementsAre(11, 10));
    game.Tap("btnRevive");
    game.WaitForView("PopupReviveView");
    game.Reach("PopupReviveView/Close");
    // Closing the popup is enough to finish the lesson; nobody has to be revived.
    EXPECT_THAT(PendingSteps(), ElementsAre(11));
}

TEST_F(LaterLessons, SkipThreeOfAKindThatCannotEvolve) {
    Begin({12});
    // Follows the first evolution from role to role until one has none left: from A by way of B to
    // C, if C evolves no further.
    const RoleTemplateExt* role = &RoleTemplateManager::Instance().Require(Card(MELEE)->configId);
    while (!role->EvolutionTypes.empty()) role = &RoleTemplateManager::Instance().Require(role->EvolutionTypes.front());
    for (int copy = 0; copy < 3; ++copy) me().AddCardItem(role, 1, true);
    OpenLineup();
    game.Wait(1);
    // Makes sure that the copies did reach the lineup. Otherwise the lesson could stay away merely
    // for want of cards.
    ASSERT_GE(scene().GetTeammatesCount(), 6);
    EXPECT_FALSE(Tutorial().IsProcessingTutorial());
}

// Everything both lessons need turns up while the encounter is open, yet neither may start before
// the player has left it.
TEST_F(LaterLessons, WaitUntilTheEncounterIsLeft) {
    Begin({12, 9});
    OpenLineup();
    game.Tap("btnShop");
    game.WaitForView("EventMeetView");
    RecruitTwins();
    FindRelic();
    game.Wait(1);
    EXPECT_FALSE(Tutorial().IsProcessingTutorial());

    game.Tap("Recruiter");
    game.Tap("EventShopView/Close");
    game.Tap("EventMeetView/btnLeave");
    WaitForText(game, "first_evo_partner");
    TapChosenModel();
    game.WaitForView("PopupHeroCardDetailsView");
}

// The developer's tools open an encounter screen straight over the lineup, with no encounter page beneath.
TEST_F(LaterLessons, WaitUntilAnEncounterScreenOverTheLineupCloses) {
    constexpr int RECRUITER_GROUP = 103;
    Begin({12});
    OpenLineup();
    UIManager::Instance().CreateAndShowPanelAsync<EventShopView>(
        EventShopView::LocationOf("EventRecruit"), EventShopView::ViewModel{nullptr, RECRUITER_GROUP, 0, {}}, nullptr);
    game.WaitForView("EventShopView");
    RecruitTwins();
    game.Wait(1);
    EXPECT_FALSE(Tutorial().IsProcessingTutorial());

    game.Tap("EventShopView/Close");
    WaitForText(game, "first_evo_partner");
}

// The twins are there too, but step 12 is not pending, so only the relic can start a lesson. It is
// found while the popup is open, and the lesson must come once the popup has gone.
TEST_F(LaterLessons, TheRelicLessonWaitsUntilAPopupOverTheLineupCloses) {
    Begin({9});
    RecruitTwins();
    OpenLineup();
    game.Tap("PartnerCard[0]");
    game.WaitForView("PopupHeroCardDetailsView");
    FindRelic();
    game.Wait(1);
    EXPECT_FALSE(Tutorial().IsProcessingTutorial());

    game.Tap(CORNER);
    game.WaitUntil("the popup to close", [] { return !FindShownView("PopupHeroCardDetailsView"); });
    WaitForText(game, "drag_relics");
}

TEST_F(LaterLessons, EndWithTheNewDifficulty) {
    Begin({11});
    // Makes the journey a finished one: the last day is reached and its event is complete.
    journey().JumpToDay(journey().MaxDay);
    journey().SetDayEventComplete(true);
    me().ClearAllBattleData();
    game.Tap("btnEnter");
    WaitForText(game, "click_unlock_new_difficulty");
    game.Tap(CORNER);
    // One tap ends this last lesson, and nothing may follow it.
    game.RunFrames(2);
    EXPECT_THAT(PendingSteps(), IsEmpty());
    EXPECT_FALSE(Tutorial().tutorialView->IsActiveAndEnabled());
}

TEST_F(LaterLessons, TheDevelopersStartAsksForACardInTheLineup) {
    Tutorial().TestStartBattleFlow();
    // Takes the three partners out of the lineup, so that there are cards to drag back in.
    for (const int64_t partner : {MELEE, RANGED, CASTER}) me().SetCardLineup(partner, false, Int2(0));
    OpenLineup();
    WaitForText(game, "drag_to_formation");
    game.Drag(game.Reach("PartnerCard[0]"), {540, 1506});
    game.WaitUntil("the next step", [] { return PendingSteps() == std::vector{4}; });
}

TEST_F(LaterLessons, ACommandLessonHoldsTheFightUntilItEnds) {
    StartFight();
    // The lesson asks for a target, so it begins only when a living enemy is on the field.
    game.WaitUntil("an enemy", [] {
        return std::ranges::any_of(battlefield::Fighters(World::Default()), &battlefield::Fighter::IsLivingEnemy);
    });
    Begin({5});
    WaitForText(game, "drag_to_select_target");
    EXPECT_TRUE(TimeSystem::IsPause() && Tutorial().IsBlockDragMap());

    Tutorial().TryFinishTutorial(TutorialStep::DragToSelectTarget);
    // The end of the step takes effect on the next frame, when time and the dragging of the map
    // must both be free again.
    game.RunFrames();
    EXPECT_FALSE(TimeSystem::IsPause() || Tutorial().IsBlockDragMap());
    // Finishing step 5 puts its successors on the list, in just this order.
    EXPECT_THAT(PendingSteps(), ElementsAre(6, 7, 9, 8, 10, 11));
}

/// Holds the screen until its first check, and then gives it up without finishing.
class ShyStep final : public TutorialStepBase {
public:
    // Set here and not by a check, so that the flow finds the screen taken before it has checked
    // this step at all.
    ShyStep() { isProcessing = true; }
    void OnCheckStep() override { isProcessing = false; }
};

TEST_F(LaterLessons, AStepThatGivesUpTheScreenHoldsTheOthersBackForThatFrame) {
    FindRelic();
    // The relic already belongs to a card, so the lesson about it has no loose relic to work with.
    me().Player->backpackRemains->items->Items().front()->belongTo = Card(MELEE)->id;
    // A flow of the test's own, updated by hand, so that each call is exactly one frame.
    TutorialFlow flow;
    flow.InitTutorial(std::vector{static_cast<int>(TutorialStep::FirstGetRelics)});
    flow.processingStep = std::make_shared<ShyStep>();

    // Three updates are told apart: the first only frees the screen, after the second the relic
    // step is still on the flow, and after the third it is gone.
    flow.UpdateStep();
    EXPECT_FALSE(flow.processingStep);
    flow.UpdateStep();
    EXPECT_TRUE(flow.IsDoingStep(TutorialStep::FirstGetRelics)) << "first checked on the frame after";
    flow.UpdateStep();
    EXPECT_FALSE(flow.IsDoingStep(TutorialStep::FirstGetRelics));
}

TEST_F(LaterLessons, TheDevelopersStartTakesTheScreenFromALessonThatHeldIt) {
    Begin({12});
    RecruitTwins();
    OpenLineup();
    WaitForText(game, "first_evo_partner");
    // Has to push out the evolution lesson that holds the screen. A card is then taken from the
    // lineup so that the lesson on dragging has one to ask for.
    Tutorial().TestStartBattleFlow();
    me().SetCardLineup(MELEE, false, Int2(0));
    WaitForText(game, "drag_to_formation");
}

TEST_F(LaterLessons, TheDevelopersRestartOfAFlowLeavesTheStepThatHoldsTheScreen) {
    TutorialFlow flow;
    // The base class with its flag set is enough to hold the screen. The check compares pointers,
    // so an equal step in its place would not pass.
    const auto holder = std::make_shared<TutorialStepBase>();
    holder->isProcessing = true;
    flow.processingStep = holder;
    flow.TestStartTutorial();
    EXPECT_EQ(flow.processingStep, holder);
    EXPECT_TRUE(flow.IsDoingStep(TutorialStep::DragFriendIntoBattle));
}

TEST_F(LaterLessons, ADialogueNearTheEdgeStaysOnTheScreen) {
    TutorialView& overlay = *Tutorial().tutorialView;
    overlay.GetObject().SetActive(true);
    // The point lies 10 pixels from the right edge of a screen 1080 wide, so a wide box centred on
    // it would run over and has to be pushed back.
    overlay.ShowDialog("A line long enough to need a wide box", {1070, 1000},
                       TutorialView::DialogAlign::AbsolutePosition);
    const Rect box = FindWidgets("TutorialView/dialogBox").at(0)->ScreenRect();
    EXPECT_GE(box.Min().x, 0);
    EXPECT_LE(box.Max().x, 1080);
}

TEST_F(LaterLessons, AnUnknownStepStopsTheLoadAndAStepThatNeverShowedStillReports) {
    // The unknown id stands between two known ones. The load must stop there, so the relic step
    // after it is not taken up.
    EXPECT_THAT([] { Begin({10, 13, 9}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("not found: 13")));
    EXPECT_FALSE(Tutorial().tutorialFlow->IsDoingStep(TutorialStep::FirstGetRelics));

    // This step was not on the screen, yet finishing it must still reach the host as an event.
    Tutorial().TryFinishTutorial(TutorialStep::ClickRevive);
    game.RunFrames();
    EXPECT_TRUE(WasReported(game, "Guide_Click_Revive_Finish"));
}

}  // namespace
}  // namespace hx
