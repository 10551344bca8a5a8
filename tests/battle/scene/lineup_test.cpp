/*
 * Plays the lineup screen through presses, drags and taps, then compares the player's records with
 * the models, cells and bars on show. Seats become world positions and then screen points, while
 * cards and relics in the lists are found by the id their cell holds. Cards, health and table
 * values that the screen should start from are set before OpenLineup, since the seat and cell
 * helpers need the screen open.
 */
#include "app/language/language_tools.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/hex_formation.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/views/card_cell.h"
#include "battle/scene/views/formation_actor_info_view.h"
#include "battle/scene/views/item_cell.h"
#include "config/battle/role_template.h"
#include "config/collection/hero_level_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_test.h"

namespace hx {
namespace {

using testing::HasSubstr;

// Releasing a model or a pulled card here places nothing, so the tests use it to cancel a drag.
constexpr Vec2 OFF_THE_GRID{60, 1900};

class LineupTest : public JourneyTest {
protected:
    static Vec2 OnScreen(Vec3 position) { return {Camera::Main()->WorldToScreenPoint(position)}; }
    static Vec3 PlaceOf(Int2 seat) { return scene().HexFormation()->GetHexCell(seat)->PlacePoint(); }
    static Vec2 PointOf(Int2 seat) { return OnScreen(PlaceOf(seat)) + Vec2(0, 30); }
    // Looks the seat up at the moment of the call, so after a swap the same card id gives the new
    // place.
    static Vec2 PointOf(int64_t cardId) { return PointOf(SeatOf(cardId)); }
    static Int2 SeatOf(int64_t cardId) { return me().GetCardLineupInfo(cardId)->seatIndex; }

    /// The record, the model and the cell all agree.
    static void ExpectSeated(int64_t cardId, Int2 seat) {
        const Ref<ActorTrigger> model = scene().GetActorTrigger(cardId);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(model);
        EXPECT_EQ(SeatOf(cardId), seat);
        EXPECT_LT(Distance(model->GetTransform().Position(), PlaceOf(seat)), 0.01f);
        EXPECT_EQ(scene().HexFormation()->GetHexCell(*model)->Index(), seat);
    }

    // Counts models both in the scene's list and in the whole object tree, so one that was dropped
    // from the list but left in the scene still shows.
    static void ExpectModelsAndBars(size_t count) {
        EXPECT_EQ(scene().GetTeammatesList().size(), count);
        EXPECT_EQ(
            SceneManager::Instance().ActiveScene().Root().GetObject().GetComponentsInChildren<ActorTrigger>().size(),
            count);
        EXPECT_EQ(FindShownView("FormationView")->GetComponentsInChildren<FormationActorInfoView>().size(), count);
    }

    static int64_t GiveCard(bool intoLineup) {
        return me().AddCardItem(&RoleTemplateManager::Instance().Require(Card(MELEE)->configId), 1, intoLineup);
    }

    // Takes the first matching templates in table order, and returns fewer than count if the table
    // runs out.
    static std::vector<ItemPtr> GiveRelics(size_t count) {
        std::vector<ItemPtr> relics;
        for (const ItemTemplateExt* item : ItemTemplateManager::Instance().GetTemplates()) {
            if (item->Type == ItemType::InBattleItem && relics.size() < count) relics.push_back(me().AddItem(item, 1));
        }
        return relics;
    }

    // The member pointer picks both the cell type and the field to compare, so &CardCell::id
    // searches cards and &ItemCell::Id relics. Only visible widgets count, and a missing id
    // throws, which fails the test.
    template <class Cell>
    static Vec2 CellWhere(int64_t Cell::*id, int64_t wanted) {
        for (const Ref<RectTransform>& widget : VisibleWidgets()) {
            const Ref<Cell> cell = widget->GetObject().GetComponent<Cell>();
            if (cell && (*cell).*id == wanted) return widget->ScreenRect().Center();
        }
        throw Error("No cell shows {0}", wanted);
    }

    /// Pulls straight up out of a list, then rests on each point in turn.
    void PullAlong(Vec2 from, const std::vector<std::function<Vec2()>>& stops) {
        game.Press(from);
        game.RunFrames(2);
        game.Move(from + Vec2(0, 40));
        game.RunFrames(4);
        // Stops are functions because a target may not exist or may move until the pull is under
        // way; each is worked out only when the pointer gets there, and twice, once for each move.
        for (const auto& stop : stops) {
            game.Move(stop() + Vec2(0, 1));
            game.RunFrames();
            game.Move(stop());
            game.Wait(0.3f);
        }
        game.Release();
        game.Wait(0.4f);
    }
    // The target is fixed before the press here, unlike the stops of PullAlong.
    void Pull(Vec2 from, Vec2 to) {
        PullAlong(from, {[to] { return to; }});
    }

    static std::string Toast() { return TextOf(*FindWidgets("TipToastView").at(0)); }
};

TEST_F(LineupTest, ModelsMoveSwapAndSnapBackAndTheirSeatsSurviveARestart) {
    OpenLineup();
    const int64_t hero = me().GetPlayerHero()->id;
    ExpectSeated(hero, {0, 0});
    ExpectSeated(MELEE, {1, 0});
    ExpectSeated(RANGED, {1, 3});

    game.Drag(PointOf(MELEE), PointOf(Int2(1, 2)));
    game.Drag(PointOf(RANGED), PointOf(hero));
    // The swap has already put the hero on {1, 3}, so this drag starts there and must end there
    // too.
    game.Drag(PointOf(hero), OFF_THE_GRID);
    EXPECT_FALSE(scene().HexFormation()->GetHexCell(Int2(1, 0))->IsOccupyCell());
    // The first pass checks the seats just after the drags, the second what was loaded after a
    // restart.
    for (int launch = 0; launch < 2; ++launch) {
        ExpectSeated(MELEE, {1, 2});
        ExpectSeated(RANGED, {0, 0});
        ExpectSeated(hero, {1, 3});
        game.Restart();
        OpenLineup();
    }
}

TEST_F(LineupTest, ATapOpensAPartnersDetailsButNotTheHeros) {
    OpenLineup();
    game.Tap(PointOf(me().GetPlayerHero()->id));
    game.Wait(1);
    EXPECT_FALSE(FindShownView("PopupHeroCardDetailsView"));

    game.Drag(OFF_THE_GRID, PointOf(MELEE));  // it selects nothing, and must not spoil the next tap
    game.Tap(PointOf(MELEE));
    game.WaitForView("PopupHeroCardDetailsView", 2);

    // The details view is still open, so this drag must leave the model where it is.
    game.Drag(PointOf(RANGED), PointOf(Int2(1, 4)));
    ExpectSeated(RANGED, {1, 3});
}

TEST_F(LineupTest, ADroppedCardGetsOneModelAndOneBar) {
    const int64_t first = GiveCard(false);
    const int64_t second = GiveCard(false);
    OpenLineup();

    PullAlong(CellWhere(&CardCell::id, first), {[] { return PointOf(Int2(1, 2)); }, [] { return OFF_THE_GRID; }});
    // The cancelled pull must leave no model behind: the count is 4 here and 6 once both cards are
    // seated.
    ExpectModelsAndBars(4);
    Pull(CellWhere(&CardCell::id, first), PointOf(Int2(1, 2)));
    ExpectSeated(first, {1, 2});

    Pull(CellWhere(&CardCell::id, second), PointOf(RANGED));
    ExpectSeated(RANGED, {1, 3});
    // The seat under the pointer is occupied, so the newcomer gets a free one and RANGED is not
    // pushed out. The card is a copy of MELEE, whose {1, 0} is taken, and {1, 1} is next in the
    // melee order.
    ExpectSeated(second, {1, 1});
    ExpectModelsAndBars(6);

    me().RemoveCard(Card(first), true);
    game.Wait(0.2f);
    ExpectModelsAndBars(5);
}

TEST_F(LineupTest, ASeventhPartnerGrowsTheGridAndTheView) {
    ConstantTemplateManager::Template().MaxBattlePartners = 7;
    OpenLineup();
    const float size = Camera::Main()->orthographicSize;
    for (auto partners = std::ssize(*me().GetCards()); partners < 7; ++partners) GiveCard(true);
    game.Wait(0.3f);

    // One ring holds the hero in the centre and six partners, seven in all; the eighth model needs
    // a second ring.
    EXPECT_EQ(scene().HexFormation()->CalculateNumberOfHexes(), 2);
    EXPECT_GT(Camera::Main()->orthographicSize, size);
    ExpectModelsAndBars(8);
    for (const auto& model : scene().GetTeammatesList()) ExpectSeated(model->ID, SeatOf(model->ID));
}

TEST_F(LineupTest, AnEvolvedPartnerKeepsItsSeatAndItsBar) {
    GiveCard(true);
    GiveCard(false);
    OpenLineup();
    const auto bar = scene().GetActorTrigger(MELEE)->ActorInfo;
    // Copied now, because bar is expected to remain the same object and its Offset to change with
    // the new model.
    const float height = bar->Offset;

    // The record has to evolve first, and then the exchange replaces the model that stands for it.
    me().EvolutionCard(MELEE, RoleTemplateManager::Instance().Require(Card(MELEE)->configId).EvolutionTypes.at(0));
    scene().ExchangeTeammateCharacter(MELEE);
    game.Wait(0.6f);

    ExpectSeated(MELEE, {1, 0});
    ExpectModelsAndBars(4);
    EXPECT_EQ(scene().GetActorTrigger(MELEE)->ActorInfo, bar);
    EXPECT_GT(bar->Offset, height);
}

TEST_F(LineupTest, TheFallenCannotBePlacedAndGetUpWhenRevived) {
    const int64_t benched = GiveCard(false);
    // Health is zeroed before the screen opens, so MELEE's model must come up already dead.
    Card(benched)->currentHp = 0;
    Card(MELEE)->currentHp = 0;
    me().AddResourceValue(PropertyResourceType::Currency, 1000);
    OpenLineup();
    EXPECT_TRUE(scene().GetActorTrigger(MELEE)->IsDead);

    Pull(CellWhere(&CardCell::id, benched), PointOf(Int2(1, 4)));
    EXPECT_FALSE(me().IsCardInLineup(benched));
    EXPECT_THAT(Toast(), HasSubstr("revived"));
    game.Wait(2.5f);
    // The first message has to be gone, or the next check could pass by reading it again.
    ASSERT_TRUE(FindWidgets("TipToastView").empty());
    const Vec2 card = CellWhere(&CardCell::id, benched);
    // A sideways drag that never nears the grid must bring up the message as well.
    game.Drag(card, card - Vec2(150, 0));
    ASSERT_FALSE(FindWidgets("TipToastView").empty());
    EXPECT_THAT(Toast(), HasSubstr("revived"));

    game.Tap("FormationView/btnRevive");
    game.Tap("PopupReviveView/btnUseFruit");
    game.Wait(1);
    EXPECT_FALSE(scene().GetActorTrigger(MELEE)->IsDead);
}

TEST_F(LineupTest, RelicsAreWornAndExchangedButNotByTheHero) {
    const std::vector<ItemPtr> relics = GiveRelics(3);
    OpenLineup();
    // Cells are looked up anew for each pull, as the list may shift once a relic is worn.
    const auto cellOf = [&](int index) { return CellWhere(&ItemCell::Id, relics.at(index)->id); };
    const auto onPartner = [] { return PointOf(MELEE); };
    const auto onFirstSlot = [] { return FindWidgets("Slot1").at(0)->ScreenRect().Center(); };

    Pull(cellOf(0), PointOf(me().GetPlayerHero()->id));
    EXPECT_EQ(relics[0]->belongTo, 0);
    EXPECT_THAT(Toast(), HasSubstr("Only partners"));

    Pull(cellOf(0), onPartner());
    EXPECT_EQ(relics[0]->belongTo, MELEE);

    PullAlong(cellOf(1), {onPartner, onFirstSlot});
    // Dropping on the filled slot replaces relic 0, so relic 1 is the only one left on the card.
    EXPECT_EQ(Snapshot(*Card(MELEE)->cardItems), std::vector{relics[1]});

    // Passing over the slot and releasing elsewhere must change nothing: relic 1 stays worn and
    // relic 2 can still be pulled from the bag.
    PullAlong(cellOf(2), {onPartner, onFirstSlot, [] { return OFF_THE_GRID; }});
    Pull(cellOf(2), PointOf(RANGED));
    EXPECT_EQ(relics[1]->belongTo, MELEE);
    EXPECT_EQ(relics[2]->belongTo, RANGED);
}

TEST_F(LineupTest, ARelicThatSetsOffAlongTheBagSaysThatItMustBeLiftedOut) {
    const ItemPtr relic = GiveRelics(1).at(0);
    OpenLineup();
    const Vec2 from = CellWhere(&ItemCell::Id, relic->id);
    game.Press(from);
    game.RunFrames(2);
    // Setting off sideways instead of up settles the gesture, so moving on to a partner afterwards
    // does not equip the relic.
    game.Move(from + Vec2(40, 0));
    game.RunFrames(4);
    game.Move(PointOf(MELEE));
    game.Wait(0.3f);
    game.Release();
    game.Wait(0.4f);
    EXPECT_EQ(relic->belongTo, 0);
    EXPECT_EQ(Toast(), LanguageTools::GetText("ui_toast_backpack_lift_relic"));
}

TEST_F(LineupTest, ALevelWithoutBreadthFillsNothing) {
    // Experience beyond the table falls to its last row.
    HeroLevelTemplateExt& last = HeroLevelTemplateManager::Instance().Rows().back();
    // Makes the last level span zero experience. With 5 points past its start the text reads 5/0,
    // and the bar must stay empty rather than take its fill from a division by zero.
    last.NextLevelExp = last.LastLevelExp;
    me().GetPlayerHero()->exp = last.LastLevelExp + 5;
    OpenLineup();
    EXPECT_EQ(FindWidgets("FormationView/imgExp").at(0)->GetObject().GetComponent<Image>()->FillAmount(), 0);
    EXPECT_EQ(TextOf(*FindWidgets("FormationView/txtExp").at(0)), "5/0");
}

}  // namespace
}  // namespace hx
