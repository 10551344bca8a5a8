/*
 * Drives the card, relic, evolution, rescue and backpack screens inside a running journey. A test
 * usually shapes the card list through me(), opens the lineup or a popup, taps widgets by name or
 * by a remembered point, and then compares the screen with the player's record. Both sides work on
 * the same live cards and relics, so many tests first empty the card list to get exact counts.
 * Role templates are shared as well, and a test that alters one puts the old value back before it
 * ends.
 */
#include "app/base/assets/asset_manager.h"
#include "app/base/game_define.h"
#include "app/language/language_tools.h"
#include "battle/scene/ecs_scene.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/views/evolution_counter_component.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "screens/cards/items/backpack_view.h"
#include "screens/cards/partners/card_pack_view.h"
#include "screens/cards/partners/popup_evolution_view.h"
#include "screens/cards/partners/popup_my_team_view.h"
#include "screens/cards/partners/popup_rescue_partner_view.h"
#include "support/journey_test.h"
#include "ui/framework/binding/binding_adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

using testing::ElementsAre;

// In these tests APPRENTICE evolves into EMBER_OWL by eating copies, and MAGPIE into HOARD_MAGPIE
// by using up a worn LUCKY_COIN.
constexpr int APPRENTICE = 104101;
constexpr int EMBER_OWL = 104201;
constexpr int MAGPIE = 104209;
constexpr int HOARD_MAGPIE = 104309;
constexpr int STRAY_OWL = 100004;
constexpr int FLINT = 10001;
constexpr int LUCKY_COIN = 10022;

class CardScreensTest : public JourneyTest {
protected:
    // Returns the id of the new card, which the tests use to find that card again; an evolution
    // changes configId but keeps this id.
    static int64_t Recruit(int roleId, bool intoLineup = false) {
        return me().AddCardItem(&RoleTemplateManager::Instance().Require(roleId), 1, intoLineup);
    }
    static ItemPtr AddRelic(int itemId) { return me().AddItem(&ItemTemplateManager::Instance().Require(itemId), 1); }

    /// The view models of the visible list of that name.
    template <class Model>
    static std::vector<std::shared_ptr<Model>> ModelsOf(std::string_view list) {
        // at(0) throws when no such list is found, so an empty result means a list that is there
        // but has no items.
        const ItemList& items = FindWidgets(list).at(0)->GetObject().GetComponent<IBindingAdapter>()->Items();
        std::vector<std::shared_ptr<Model>> models;
        for (int index = 0; index < items.Count(); ++index) models.push_back(items[index].As<Model>());
        return models;
    }

    // Gives the config ids in the order of the strip's own items, so it shows the sorting as well
    // as the content.
    static std::vector<int> RolesInStrip() {
        std::vector<int> roles;
        for (const auto& entry : ModelsOf<ListHeroViewFormation::ViewModel>("listHeroCardsView")) {
            roles.push_back(entry->Card()->configId);
        }
        return roles;
    }

    static bool Shows(std::string_view widget) { return !FindWidgets(widget).empty(); }
};

TEST_F(CardScreensTest, TheBackpackFollowsItemsThatNoCellHasShown) {
    OpenLineup();
    std::vector<ItemPtr> relics;
    // The ids run from 10001 to 10021, one relic more than the twenty slots that are there at
    // first.
    for (int count = 0; count < 21; ++count) relics.push_back(AddRelic(FLINT + count));
    EXPECT_EQ(ModelsOf<ListItemView::ViewModel>("listRemainsView").size(), 21) << "twenty empty slots are filled first";

    // Taking out the twentieth relic moves the twenty-first up into the last slot, though it had
    // no slot among the first twenty.
    me().Player->RemoveBackpackRelics(relics[19]);
    const auto slots = ModelsOf<ListItemView::ViewModel>("listRemainsView");
    ASSERT_EQ(slots.size(), 20);
    EXPECT_EQ(slots.back()->Model->Value(), relics[20]);
}

TEST_F(CardScreensTest, AWornRelicShowsItsOwnerAndCanBeTakenOff) {
    OpenLineup();
    const ItemPtr flint = AddRelic(FLINT);
    // A second relic that nobody wears; it becomes ListItemView[1] and is opened after the first
    // one is taken off.
    AddRelic(FLINT + 10);
    me().AddItem2Card(MELEE, flint);
    game.Tap("RelicContent/ListItemView[0]");
    game.Reach("btnTakeOff");
    EXPECT_TRUE(Shows("RelicContent/imgBelongAvatar"));

    game.Tap("btnTakeOff");
    EXPECT_EQ(flint->belongTo, 0);
    EXPECT_FALSE(Shows("RelicContent/imgBelongAvatar"));

    // The second relic is tapped right after the first was taken off, and the wait gives the
    // earlier hide time to end. value() throws if the cell offers no point to touch.
    game.Tap(FindTouchPoint(*FindWidgets("RelicContent/ListItemView[1]").at(0)).value());
    game.Wait(1);
    EXPECT_TRUE(Shows("viewItemDetails")) << "the earlier hide must not blank details opened since";
    EXPECT_FALSE(Shows("btnTakeOff"));
}

TEST_F(CardScreensTest, TheStripSortsPointsAtEvolutionsOutOfViewAndSurvivesALoss) {
    OpenLineup();
    // The loop walks a snapshot because RemoveCard changes the list that GetCards returns.
    for (const CardPtr& card : Snapshot(*me().GetCards())) me().RemoveCard(card, false);
    for (const int role : {STRAY_OWL, MAGPIE, STRAY_OWL, HOARD_MAGPIE, EMBER_OWL, 104301, 104202}) Recruit(role);
    Recruit(STRAY_OWL);
    game.Wait(0.1f);
    // The 1043xx ids come first, then the 1042xx ids, and the stray owls last. Within a group the
    // ids rise, as in 104201, 104202, 104209, whatever the order of recruiting was.
    EXPECT_THAT(RolesInStrip(),
                ElementsAre(104301, HOARD_MAGPIE, EMBER_OWL, 104202, MAGPIE, STRAY_OWL, STRAY_OWL, STRAY_OWL));
    // Asks the arrow's tween whether it plays, since a visible arrow need not be a pulsing one.
    const auto pulses = [](std::string_view arrow) {
        const Transform& strip = *FindWidgets("CardPackView").at(0);
        return strip.Find(arrow)->GetObject().GetComponent<TweenAnimation>()->IsPlaying();
    };
    EXPECT_TRUE(pulses("aniRightArrow"));
    EXPECT_FALSE(pulses("aniLeftArrow"));

    // The card list keeps the order of recruiting and not that of the strip, so index 3 is the
    // fourth recruit, HOARD_MAGPIE. The last check of this test relies on that.
    const CardPtr fallen = (*me().GetCards())[3];
    fallen->currentHp = 0;
    // The health is set directly on the card, so this call has to follow to report the change; one
    // skull is then expected in the strip.
    Me::UpdateCardPackItemInfo(*me().GetCards(), fallen);
    game.Wait(0.3f);
    EXPECT_EQ(FindWidgets("CardContent/Skull").size(), 1);

    // Removes the seven others and keeps the fallen card, so the strip must shrink around a card
    // without health.
    for (const CardPtr& card : Snapshot(*me().GetCards())) {
        if (card != fallen) me().RemoveCard(card, false);
    }
    game.Wait(0.1f);
    EXPECT_THAT(RolesInStrip(), ElementsAre(HOARD_MAGPIE));
}

// Going home ends the journey beneath the lineup's strip, which the cut scene only covers.
TEST_F(CardScreensTest, TheStripForgetsTheCardsOfAJourneyThatEnds) {
    OpenLineup();
    me().AddItem2Card(RANGED, AddRelic(FLINT));  // its id comes back only with the second new card
    me().ClearAllBattleData();
    game.Wait(0.1f);
    std::vector<int> roles;
    for (const CardPtr& card : *me().GetCards()) roles.push_back(card->configId);
    // The strip sorts its cards while the card list does not, so only the content is compared.
    EXPECT_THAT(RolesInStrip(), testing::UnorderedElementsAreArray(roles));
    // The relic was worn by a card of the ended journey. A new card that gets the same id must not
    // show it.
    EXPECT_FALSE(Shows("CardContent/WornRelic"));
}

TEST_F(CardScreensTest, EvolutionEatsTheCopiesOnceAndLandsInTheLineup) {
    for (const CardPtr& card : Snapshot(*me().GetCards())) me().RemoveCard(card, false);
    const int64_t id = Recruit(APPRENTICE, true);
    // Entry 0 of EvolutionNeeds tells the kind of need and entry 1 how many copies it takes, the
    // evolving card included.
    const int needed = RoleTemplateManager::Instance().Require(APPRENTICE).EvolutionNeeds.at(1);
    // Twice the needed copies leave enough for a second evolution, so a double tap that counted
    // twice would show. With a need of 3 there are 6 cards: one evolution leaves 4, two would
    // leave 2.
    for (int count = 1; count < 2 * needed; ++count) Recruit(APPRENTICE);
    OpenLineup();
    game.Tap("CardContent/ListHeroViewFormation[0]");
    // The point is kept so that both taps hit the same place, even if the first one changes what
    // lies there.
    const Vec2 evolve = game.Reach("btnEvolution");
    game.Tap(evolve);
    game.Tap(evolve);
    const Vec2 choice = game.Reach("viewList/imgQuality[0]");
    game.Tap(choice);
    game.Tap(choice);

    // The show is still running here and the card must keep its old role; the change is expected
    // once PopupEvolutionView has gone.
    game.Wait(0.7f);
    EXPECT_EQ(Card(id)->configId, APPRENTICE);
    Play("wait-gone PopupEvolutionView 3");
    EXPECT_EQ(Card(id)->configId, EMBER_OWL);
    EXPECT_EQ(me().GetCards()->Count(), needed + 1);
    // The evolved card must also have an active figure in the battle scene, not just a new record.
    EXPECT_TRUE(scene().GetActorTrigger(id)->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Shows("PopupHeroCardEvolutionView"));
}

TEST_F(CardScreensTest, TheStripCountsTheLineupThatAnEvolutionLeaves) {
    for (const CardPtr& card : Snapshot(*me().GetCards())) me().RemoveCard(card, false);
    const int needed = RoleTemplateManager::Instance().Require(APPRENTICE).EvolutionNeeds.at(1);
    const int64_t id = Recruit(APPRENTICE, true);
    // Counting starts at 1 because the first copy is already there. All the needed copies stand in
    // the lineup, so the evolution empties every place but one.
    for (int count = 1; count < needed; ++count) Recruit(APPRENTICE, true);
    OpenLineup();
    // Builds the expected label from the same language entry and limit as the game's data, so the
    // check does not depend on the wording.
    const auto shows = [](int partners) {
        const std::string most = ToText(ConstantTemplateManager::Template().MaxBattlePartners);
        return LanguageTools::GetText("ui_label_lineup_team_count", {ToText(partners), most});
    };
    EXPECT_EQ(TextOf(*FindWidgets("txtTeamCount").at(0)), shows(needed));
    // The evolution is called directly while the lineup is open, so the label has to follow the
    // record without any tap on the screen.
    ASSERT_EQ(me().EvolutionCard(id, EMBER_OWL), Me::EVOLUTION_DONE);
    EXPECT_EQ(TextOf(*FindWidgets("txtTeamCount").at(0)), shows(1)) << "the eaten copies stood in the lineup";
}

TEST_F(CardScreensTest, TheCopiesCounterHasAHeadForEachCopyThatTheEvolutionEats) {
    struct Case {
        int needed;
        int owned;
        int heads;
        int lit;
        std::string label;
    };
    RoleTemplateExt& role = RoleTemplateManager::Instance().Require(APPRENTICE);
    // Require hands out a reference to the shared template, so the shipped needs are copied here
    // and put back after the loop.
    const std::vector<int> shipped = role.EvolutionNeeds;
    // Heads follow the need, lit heads stop at the need, and the label shows the true number
    // owned. With 5 owned and 3 needed there are 3 heads, all lit, and the text 5/3.
    for (const Case& expected : {Case{2, 1, 2, 1, "1/2"}, Case{2, 0, 2, 0, "0/2"}, Case{3, 5, 3, 3, "5/3"}}) {
        for (const CardPtr& card : Snapshot(*me().GetCards())) me().RemoveCard(card, false);
        for (int count = 0; count < expected.owned; ++count) Recruit(APPRENTICE);
        role.EvolutionNeeds = {Me::EVOLUTION_GROUP, expected.needed};
        const auto counter = AssetManager::Instance().LoadTemplateSyncAsType<EvolutionCounterComponent>(
            "Assets/Package/UI/Common/EvolutionCounter.prefab", UIManager::Instance().UIRoot());
        counter->RefreshData(&role);

        int heads = 0;
        int lit = 0;
        for (const Ref<UIIconBinder>& head : counter->GetObject().GetComponentsInChildren<UIIconBinder>()) {
            heads += 1;
            // Sprite 2 is the lit head; any other index counts as unlit.
            lit += head->SpriteIndex() == 2 ? 1 : 0;
        }
        const std::string label = TextOf(*RectOf(counter->GetObject()));
        EXPECT_EQ(heads, expected.heads) << label;
        EXPECT_EQ(lit, expected.lit) << label;
        EXPECT_EQ(label, expected.label);
        counter->GetObject().Destroy();
    }
    role.EvolutionNeeds = shipped;
}

/// A tap can open a card's popups in the moment between one evolution's choice and its show; that evolution may
/// then eat the card whose popups are open.
class EatenCardTest : public CardScreensTest, public testing::WithParamInterface<bool> {};

// Runs once with only the details open and once with the choice of evolution open above them. The
// card on show is then eaten by another, and taps on the remembered button must change nothing.
TEST_P(EatenCardTest, ACardEatenWhileItsPopupsAreOpenOffersNothingMore) {
    const bool choiceOpen = GetParam();
    for (const CardPtr& card : Snapshot(*me().GetCards())) me().RemoveCard(card, false);
    const int needed = RoleTemplateManager::Instance().Require(APPRENTICE).EvolutionNeeds.at(1);
    // There are exactly as many copies as one evolution needs, so whichever copy evolves eats all
    // the others, the shown one included. Only the first stands in the lineup.
    for (int count = 0; count < needed; ++count) Recruit(APPRENTICE, count == 0);
    OpenLineup();
    const Ref<RectTransform> cell = FindWidgets("CardContent/ListHeroViewFormation[0]").at(0);
    // The id is read before the tap, from the cell that is about to be opened.
    const int64_t shown = cell->GetObject().GetComponent<ListHeroViewFormation>()->ID();
    game.Tap("CardContent/ListHeroViewFormation[0]");
    if (choiceOpen) game.Tap("btnEvolution");
    // The place is taken while the button is still there, because the evolution below may remove
    // it.
    const Vec2 evolve = game.Reach(choiceOpen ? "viewList/imgQuality[0]" : "btnEvolution");

    // Picks a copy other than the one on show; evolving the shown card itself would leave its
    // popups with a living card.
    const CardPtr eater = *std::ranges::find_if(
        *me().GetCards(), [shown](const CardPtr& card) { return card->configId == APPRENTICE && card->id != shown; });
    ASSERT_EQ(me().EvolutionCard(eater->id, EMBER_OWL), Me::EVOLUTION_DONE);
    // The rest of the test means something only if the shown card is really gone, so this stops it
    // otherwise.
    ASSERT_EQ(me().GetCard(shown, CardInfo::TYPE_PARTNER, false), nullptr);
    const int cards = me().GetCards()->Count();
    game.Tap(evolve);
    game.Tap(evolve);
    Play("wait-gone PopupHeroCardDetailsView\n wait-gone PopupHeroCardEvolutionView");
    EXPECT_FALSE(Shows("PopupEvolutionView"));
    EXPECT_EQ(me().GetCards()->Count(), cards);
    EXPECT_EQ(eater->configId, EMBER_OWL);
}

INSTANTIATE_TEST_SUITE_P(DetailsOrChoice, EatenCardTest, testing::Bool());

TEST_F(CardScreensTest, AnEvolutionThatOutlivesTheLineupEndsOnATap) {
    StartFight();
    int evolutions = 0;
    // The popup is opened straight from a fight, with no lineup beneath it to take part in its
    // end. The counter is captured by reference, so the test waits for the popup to go before it
    // returns.
    UIManager::Instance().CreateAndShowPanelAsync<PopupEvolutionView>(PopupEvolutionView::DataView{
        .fromConfigId = APPRENTICE,
        .evolutionToConfigId = EMBER_OWL,
        .id = MELEE,
        .onEvolutionAction = [&evolutions] { ++evolutions; },
    });
    Play("wait-view PopupEvolutionView\n wait 2\n tap 540 1500\n wait-gone PopupEvolutionView");
    EXPECT_EQ(evolutions, 1);
}

TEST_F(CardScreensTest, SuperEvolutionUsesUpTheRelicAndShowsTheGift) {
    const int64_t id = Recruit(MAGPIE, true);
    const ItemPtr coin = AddRelic(LUCKY_COIN);
    // The evolution asks for the coin to be worn by this card, not just to lie in the backpack.
    me().AddItem2Card(id, coin);
    OpenLineup();
    game.Tap("CardContent/ListHeroViewFormation[0]");
    game.Tap("listHeroSkillView/ImageIcon[0]");
    game.Wait(0.3f);
    EXPECT_TRUE(Shows("txtTipsContent"));
    // The skill's tip is tapped away before the evolution button is used.
    game.Tap("Tips");
    game.Tap("btnEvolution");
    game.WaitForView("PopupSuperEvolutionView");
    game.WaitForView("PopupDropView");
    EXPECT_EQ(Card(id)->configId, HOARD_MAGPIE);
    EXPECT_FALSE(me().Player->backpackRemains->items->Contains(coin));
    // The count of one shows that the coin has left the card as well, and isDrop marks the
    // remaining item as the gift.
    ASSERT_EQ(Card(id)->cardItems->Count(), 1);
    EXPECT_TRUE((*Card(id)->cardItems)[0]->isDrop);
    game.Tap("PopupDropView/btnClose");
    Play("tap PopupSuperEvolutionView/btnContinue\n wait-gone PopupSuperEvolutionView");
}

TEST_F(CardScreensTest, TakingTheNeededRelicOffWithdrawsTheEvolution) {
    me().AddItem2Card(Recruit(MAGPIE), AddRelic(LUCKY_COIN));
    OpenLineup();
    Play("tap CardContent/ListHeroViewFormation[0]\n tap Relics/ListItemView[0]");
    EXPECT_TRUE(Shows("btnEvolution"));
    game.Tap("RelicDetails/btnTakeOff");
    EXPECT_FALSE(Shows("btnEvolution"));
    // The magpie wore nothing but the coin, so every one of its relic slots must now be empty.
    EXPECT_EQ(FindWidgets("Relics/objEmptySlot").size(), CardInfo::MAX_RELICS);
}

TEST_F(CardScreensTest, SendingHomeAsksPaysAndFreesTheRelics) {
    const int64_t id = Recruit(EMBER_OWL, true);
    const ItemPtr flint = AddRelic(FLINT);
    me().AddItem2Card(id, flint);
    OpenLineup();
    const int money = me().Player->currency->Value();
    int reports = 0;
    RoleTemplateExt& role = RoleTemplateManager::Instance().Require(EMBER_OWL);
    const int tier = role.JobLevel;
    // Raises the tier in the shared template just long enough for the dialog to build its text. It
    // is put back as soon as that text has been read.
    role.JobLevel = 5;
    UIManager::Instance().CreateAndShowPanelAsync<PopupMyTeamView>(std::function<void()>([&reports] { ++reports; }));
    Play("tap listCards/ListHeroViewFormation[0]\n tap btnRepatriate");
    EXPECT_THAT(FindWidgets("AlertDialogView/txtMsg").at(0)->GetObject().GetComponent<Text>()->GetText(),
                testing::HasSubstr(GameDefine::PartnerJobLevelColor.back()))
        << "the highest tier takes the last colour";
    role.JobLevel = tier;
    game.Tap("cancelButton");
    // Cancelling must leave the partner in the lineup; the payment and the report are checked
    // after the confirmed attempt.
    EXPECT_TRUE(me().IsCardInLineup(id));

    Play("tap btnRepatriate\n tap confirmButton\n wait-gone PopupHeroCardDetailsView");
    EXPECT_FALSE(me().IsCardInLineup(id));
    EXPECT_EQ(flint->belongTo, 0);
    EXPECT_EQ(me().Player->currency->Value(),
              money + RoleTemplateManager::Instance().Require(EMBER_OWL).SellPrices.at(0).PriceNum);
    // The callback runs for the confirmed farewell alone and not for the cancelled one.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ModelsOf<ListHeroViewFormation::ViewModel>("listCards").size(), me().GetCards()->size());
}

TEST_F(CardScreensTest, ARescueCostsItsPriceAndHealsThePartner) {
    OpenLineup();
    UIManager::Instance().CreateAndShowPanelAsync<PopupRescuePartnerView>(
        PopupRescuePartnerView::ViewModel(nullptr, 8000));
    game.WaitForView("PopupRescuePartnerView");
    const auto offer = ModelsOf<ItemDetailsView::ViewModel>("listPartnerView").at(0);
    const float health = offer->Hp->Value();
    const Ref<UIElement> cell =
        FindWidgets("listPartnerView/ItemDetailsView[0]").at(0)->GetObject().GetComponent<UIElement>();
    // Clearing the cell and binding the same offer again repeats the setup. If that divided the
    // health each time, the second value would be smaller than the first.
    cell->SetData(nullptr);
    cell->SetData(offer);
    EXPECT_EQ(offer->Hp->Value(), health) << "the health is turned into a fraction once";

    const int cards = me().GetCards()->Count();
    // One coin short of the price must buy nothing; the exact price below must succeed and leave
    // zero.
    me().Player->currency->SetValue(offer->CustomPrice - 1);
    game.Tap("listPartnerView/btnPurchase[0]");
    EXPECT_EQ(me().GetCards()->Count(), cards);

    me().Player->currency->SetValue(offer->CustomPrice);
    game.Tap("listPartnerView/btnPurchase[0]");
    game.Tap("btnTeam");
    game.Wait(2.5f);
    EXPECT_TRUE(Shows("PopupRescuePartnerView/CardPackView"));
    EXPECT_EQ(me().GetCards()->Count(), cards + 1);
    EXPECT_EQ(me().Player->currency->Value(), 0);
    // The offer now holds a fraction, so 1 means full health.
    EXPECT_FLOAT_EQ(offer->Hp->Value(), 1);
}

TEST_F(CardScreensTest, AClosedBagOpensOnItsButtonAndListsTheTrophies) {
    AddRelic(FLINT);
    me().AddDropCoin(12);
    UIManager::Instance().CreateAndShowPanelSync<BackpackView>(BackpackView::ViewModel{.IsShowMask = true},
                                                               UIManager::Instance().UIRoot());
    // Looks at the relic first and then moves to the trophies, where the 12 coins must be listed.
    Play("tap btnBag\n tap RelicContent/ListItemView[0]\n tap tglTrophy\n wait 0.5\n expect-text listTrophyView 12");
    // Changing the tab closes the relic's details. The red dot is still there and goes out when
    // the bag button is tapped again.
    EXPECT_FALSE(Shows("viewItemDetails"));
    EXPECT_TRUE(Shows("redDot"));
    game.Tap("btnBag");
    EXPECT_FALSE(Shows("redDot")) << "the only relic has been looked at";
}

}  // namespace

}  // namespace hx
