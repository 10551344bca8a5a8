/*
 * Plays the encounters of a journey's day through taps and checks what they take from and give to
 * the player. `Meet` turns the current day's event into the wanted type and opens `EventMeetView`
 * on it; the callback it hands over writes to `answers` and `reportedRefreshes`, which tests read
 * after tapping `btnLeave`. The shop's draw is also tested by itself, on rows built by hand. Tests
 * that alter config rows or fees copy the shipped values first and put them back in their last
 * lines.
 */
#include "app/language/language_tools.h"
#include "battle/base/fixed_random.h"
#include "config/collection/relics_template.h"
#include "config/journey/bonfire_event_template.h"
#include "config/journey/event_type_template.h"
#include "config/journey/explore_event_template.h"
#include "config/journey/shop_event_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/ui/controls/button.h"
#include "screens/home/encounters/event_explore_view.h"
#include "screens/home/encounters/event_meet_view.h"
#include "screens/home/encounters/event_rest_view.h"
#include "screens/home/encounters/event_shop_view.h"
#include "screens/home/home_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

constexpr int MERCHANT_GROUP = 101;

// The slot goes into `Group`: the draw picks at most one row from the rows that share it, with
// `weight` as that row's chance against the others.
ShopEventTemplateExt Good(int slot, int item, int weight) {
    ShopEventTemplateExt row;
    row.Group = slot;
    row.Item = item;
    row.Weights = weight;
    return row;
}

// Five slots go in and two come out. Slot 1 chooses between items 10 and 11, and slot 2 has item
// 20 alone. Slot 3 is left out because its one item, 20, is already on offer, slot 4 because its
// weight is 0, and slot 6 because its weights, 1 and -1, add up to 0.
TEST(ShopOfferTest, AvoidsRepeatsAndLeavesOutSlotsThatCannotBeFilled) {
    std::vector rows{Good(1, 10, 90), Good(1, 11, 10), Good(2, 20, 5), Good(3, 20, 5),
                     Good(4, 40, 0),  Good(6, 60, 1),  Good(6, 61, -1)};
    // Holds pointers into `rows`, so `rows` must not grow or move from here on. It also lets the
    // checks compare rows by address.
    ShopGoods stock;
    for (ShopEventTemplateExt& row : rows) stock.push_back(&row);
    FixedRandom random(7);
    ShopGoods previous = DrawShopOffer(stock, {}, random);
    // A second generator from the same start must lead to the same offer, so chance enters the
    // draw through the argument alone.
    FixedRandom sameSeed(7);
    EXPECT_EQ(DrawShopOffer(stock, {}, sameSeed), previous);
    // With weights of 90 and 10, a draw that ignored `previous` would soon offer item 10 twice in
    // a row. Since each draw gets the one before it, slot 1 has to alternate between its two rows
    // for all twenty.
    for (int draw = 0; draw < 20; ++draw) {
        const ShopGoods offer = DrawShopOffer(stock, previous, random);
        // An assertion that ends the test, because the next lines index both places.
        ASSERT_EQ(offer.size(), 2);
        EXPECT_NE(offer[0], previous[0]);
        EXPECT_EQ(offer[1], &rows[2]) << "a slot with one row repeats it";
        previous = offer;
    }
}

class EncounterTest : public HomeTest {
protected:
    /// Makes it today's encounter, and opens that.
    void Meet(ShopEventType type, int group) {
        // A reference into the stage manager's own data, so the change reaches the game. The event
        // keeps its ID, which goes into the view's data below.
        StageEventTemplateExt& today = StageManager::Instance().RequireCurrentDayEvent();
        today.ShopEventType = type;
        const auto onLeave = [this](bool isFinished, int refreshCount) {
            answers.push_back(isFinished);
            reportedRefreshes = refreshCount;
        };
        const Ref<RectTransform> safeArea = CreateRect("SafeArea", UIManager::Instance().UIRoot());
        Open<EventMeetView>(
            EventMeetView::EventMeetData{today.ID, type, group, onLeave, safeArea, Player().shopRefreshCount});
    }

    // Returns the group of the first row with this effect and sets `index` to its button, for use
    // in `btnGet[{0}]`. A row that is not the front of its group counts as 1, which suits groups
    // of two options. The table has to hold a row of this type, since the iterator is used at
    // once.
    static int BonfireGroupOf(BonfireEffectType type, int& index) {
        auto& table = BonfireEventTemplateManager::Instance();
        const auto option = std::ranges::find(table.Rows(), type, &BonfireEventTemplate::Type);
        index = table.GetByGroup(option->GroupId).front() == &*option ? 0 : 1;
        return option->GroupId;
    }

    static int RelicCount() { return Player().backpackRemains->items->Count(); }

    // Starts at -1, so that a callback that did not come differs from a shop left without a
    // re-draw, which would report 0.
    int reportedRefreshes = -1;
};

// Each re-draw takes the next fee of the list: after two of them the fruit is 5000 less the first
// and the second. The double tap then has to buy one relic, not two, although the fruit is there.
TEST_F(EncounterTest, TheShopRemembersItsOfferAndItsFeesClimb) {
    const std::vector<int> fees = Constants().ShopEvent_Merchant_RefPricess;
    SetFruit(5000);
    Meet(ShopEventType::Shop, MERCHANT_GROUP);
    Play("tap btnRefresh\ntap btnRefresh");
    EXPECT_EQ(Fruit(), 5000 - fees.at(0) - fees.at(1));
    DoubleTap("btnPurchase[0]");
    EXPECT_EQ(RelicCount(), 1);
    Play("tap EventShopView/showPanel/Close\ntap btnLeave");
    EXPECT_EQ(reportedRefreshes, 2);

    // A copy, compared once after the restart, where the offer must be the same, and once after
    // the last re-draw, where it must differ.
    const std::vector<std::string> offer = Player().shopEvents->Items();
    Restart();
    Meet(ShopEventType::Shop, MERCHANT_GROUP);
    game.Reach("btnRefresh");
    EXPECT_EQ(Player().shopEvents->Items(), offer);
    Play("tap btnPurchase[0]\ntap btnPurchase[0]");
    // Read after the purchases, so that the check below covers the re-draw alone.
    const int fruit = Fruit();
    game.Tap("btnRefresh");
    EXPECT_EQ(Fruit(), fruit) << "sold out, so free";
    EXPECT_NE(Player().shopEvents->Items(), offer);
}

TEST_F(EncounterTest, TheShopsButtonsStopWhileTheyAct) {
    SetFruit(5000);
    Meet(ShopEventType::Shop, MERCHANT_GROUP);
    // Looks the widget up anew on each call, so it also finds a button that was rebuilt in the
    // meantime.
    const auto button = [](std::string_view name) -> Button& {
        return *At(FindWidgets(name), 0)->GetObject().GetComponent<Button>();
    };
    game.Reach("btnRefresh");
    std::vector<bool> whilePaying;
    // The currency changes in the middle of the payment, which makes this the moment to see
    // whether the button is locked. The single `false` expected below also shows that the fee was
    // taken in one change. That check stands before `SetFruit(0)`, which changes the currency too.
    const Connection paying =
        Player().currency->ValueChanged.Connect([&] { whilePaying.push_back(button("btnRefresh").Interactable()); });
    game.Tap("btnRefresh");
    EXPECT_THAT(whilePaying, ElementsAre(false));
    EXPECT_TRUE(button("btnRefresh").Interactable());

    SetFruit(0);
    game.Tap("btnRefresh");
    EXPECT_TRUE(button("btnRefresh").Interactable()) << "too little fruit, so the button is back at once";

    game.Tap("EventShopView/showPanel/Close");
    // Checked right after the tap, without a wait, while the closing view can still be found.
    EXPECT_FALSE(button("EventShopView/showPanel/Close").Interactable());
}

TEST_F(EncounterTest, MissingLinesAndFeesLeaveGaps) {
    EventTypeTemplate& merchant = *EventTypeTemplateManager::Instance().GetByShopType(ShopEventType::Shop);
    // `merchant` refers to the row in the table, so a copy has to be made before its lines are
    // cleared.
    const EventTypeTemplate shippedMerchant = merchant;
    const std::vector<int> shippedFees = Constants().ShopEvent_Merchant_RefPricess;
    merchant.ScenesChatss.clear();
    merchant.PeopleChatss.clear();
    Constants().ShopEvent_Merchant_RefPricess.clear();

    SetFruit(10);
    Meet(ShopEventType::Shop, MERCHANT_GROUP);
    Play("tap btnRefresh\ntap btnRefresh");
    EXPECT_EQ(Fruit(), 10) << "without fees a re-draw is free";
    EXPECT_TRUE(FindWidgets("EventMeetView/Line").empty());
    EXPECT_TRUE(FindWidgets("EventShopView/Speech").empty()) << "no bubble without a line";
    // The rows and constants belong to singletons, so they go back for the tests that run later in
    // the same process.
    merchant = shippedMerchant;
    Constants().ShopEvent_Merchant_RefPricess = shippedFees;
}

TEST_F(EncounterTest, AnEmptyQuestionGroupShowsTheFinishedTexts) {
    // No question belongs to group 999. Another test lends the number to a row for a while and
    // gives the row its own group back.
    Meet(ShopEventType::Explorer, 999);
    game.Reach("EventExploreView/Close");
    EXPECT_EQ(TextOf(*FindWidgets("EventExploreView/Title").at(0)),
              LanguageTools::GetText("exploreEvent_Finished_Title"));
    EXPECT_TRUE(FindWidgets("answerTemplate").empty());
}

// The double tap asks for the gift twice and must yield one relic. After the restart the same
// bonfire can be left at once, and the count stays at 1. `answers` lives in the test and not in
// the game, so it holds both leaves, each reported as finished.
TEST_F(EncounterTest, TheBonfireGivesOneGiftEvenAcrossARestart) {
    int index = 0;
    const int group = BonfireGroupOf(BonfireEffectType::RelicDrop, index);
    Meet(ShopEventType::Bonfire, group);
    DoubleTap(Format("btnGet[{0}]", index));
    game.Reach("PopupDropView/ListItemView");
    Play("tap PopupDropView/btnClose\ntap btnLeave");
    EXPECT_EQ(RelicCount(), 1);

    Restart();
    Meet(ShopEventType::Bonfire, group);
    game.Tap("btnLeave");
    EXPECT_EQ(RelicCount(), 1);
    EXPECT_EQ(answers, (std::vector{true, true}));
}

TEST_F(EncounterTest, TheBonfireHealsTheFallenButNobodyBeyondFull) {
    int index = 0;
    (*Player().cards)[0]->currentHp = 0;
    // `BonfireGroupOf` fills `index` while the arguments are worked out, so the tap below already
    // uses the right button. One fallen card shows that the gift heals, and the hero shows that
    // health stops at `maxHp`.
    Meet(ShopEventType::Bonfire, BonfireGroupOf(BonfireEffectType::Heal, index));
    DoubleTap(Format("btnGet[{0}]", index));
    EXPECT_GT((*Player().cards)[0]->currentHp, 0);
    EXPECT_EQ(Me::Instance().GetPlayerHero()->currentHp, Me::Instance().GetPlayerHero()->maxHp);
}

TEST_F(EncounterTest, AQuestionRefusesAnUnpayableAnswerAndChargesOnce) {
    constexpr int GROUP = 999;
    // The first row becomes the one question of an otherwise empty group, so the encounter has no
    // other to ask. Its first answer costs 10 and is sure to cost it.
    ExploreEventTemplateExt& question = ExploreEventTemplateManager::Instance().Rows().front();
    const ExploreEventTemplateExt shipped = question;
    question.GroupId = GROUP;
    question.AnswerCostTypeA = CostType::Gold;
    question.AnswerCostCountA = 10;
    question.AnswerCostProbA = FixedRandom::CERTAIN;
    question.AnswerDropPoolIdA = 0;

    // One fruit short: the answer is refused and the encounter stays open, so the explorer can be
    // tapped again.
    SetFruit(9);
    Meet(ShopEventType::Explorer, GROUP);
    Play("tap answerTemplate[0]\ntap EventExploreView/Close");
    EXPECT_FALSE(StageManager::Instance().CurEventIsFinished);
    // Enough for two payments, so that 15 left, and not 5, shows that the second tap charged
    // nothing.
    SetFruit(25);
    game.Tap("NpcRoot/Explorer");
    DoubleTap("answerTemplate[0]");
    EXPECT_EQ(Fruit(), 15);
    EXPECT_TRUE(StageManager::Instance().CurEventIsFinished);
    question = shipped;
}

TEST_F(EncounterTest, AReopenedQuestionIsTheOneFirstAsked) {
    constexpr int QUESTIONS = 101;
    // With a single question in the group, seeing it again would prove nothing.
    ASSERT_GT(ExploreEventTemplateManager::Instance().GetByGroup(QUESTIONS).size(), 1);
    const auto question = [this] {
        game.Reach("EventExploreView/Close");
        return TextOf(*FindWidgets("EventExploreView/Title").at(0));
    };
    Meet(ShopEventType::Explorer, QUESTIONS);
    const std::string asked = question();
    for (int reopening = 0; reopening < 3; ++reopening) {
        // Waits until the old view is gone, or `question` could read its title instead of the
        // reopened one's.
        Play("tap EventExploreView/Close\nwait-gone EventExploreView\ntap NpcRoot/Explorer");
        EXPECT_EQ(question(), asked);
    }
}

// Works on `ExploreAnswer` directly, without its view. The one relic in the bag is worn by a
// partner, so an answer that costs a relic cannot be paid and its label shows the count in the
// warning colour.
TEST_F(EncounterTest, AnAnswerNeverTakesAWornRelicAndFreesThoseOfALostPartner) {
    Me& me = Me::Instance();
    const CardPtr partner = (*Player().cards)[0];
    me.AddItem(RelicsTemplateManager::Instance().Rows().front().RelicsId, 1);
    const ItemPtr relic = (*Player().backpackRemains->items)[0];
    ASSERT_TRUE(me.AddItem2Card(partner, relic));

    ExploreAnswer answer;
    answer.answerText = "explore_costs_relic";
    answer.costType = CostType::RelicsRandom;
    answer.costCount = 1;
    EXPECT_FALSE(answer.CanPay());
    EXPECT_NE(answer.Label().find("<color=#F2433F>1</color>"), std::string::npos);

    answer.costType = CostType::PartnerWithBelowLevel;
    answer.costSubType = 5;
    // The price is the whole lineup, so the relic's wearer is sure to be among those who leave.
    // `belongTo` must then be 0, which means that no card wears the relic.
    answer.costCount = Player().cards->Count();
    ASSERT_TRUE(answer.CanPay());
    answer.Charge();
    EXPECT_TRUE(Player().cards->empty());
    EXPECT_EQ(relic->belongTo, 0);
}

}  // namespace

}  // namespace hx
