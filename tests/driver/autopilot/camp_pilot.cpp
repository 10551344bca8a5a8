/*
 * Plays the time between fights one action at a time: each Step looks at the screen afresh, does
 * the first thing that applies and reports whether it acted. Open popups and encounter views come
 * before the lineup screen, where starting the fight is the last resort. What carries over between
 * calls is the tally in _attempts, so a deed that keeps failing is given up and a later one gets
 * its turn until BeginDay clears the tally. Cards and relics reach their targets by a drag through
 * PullOut, and Scroll moves a strip on when no cell in view will do.
 */
#include "driver/autopilot/camp_pilot.h"

#include <algorithm>

#include "battle/scene/ecs_scene.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/hex_formation.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/views/card_cell.h"
#include "battle/scene/views/formation_view.h"
#include "battle/scene/views/item_cell.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "config/journey/shop_event_template.h"
#include "engine/core/text_utils.h"
#include "player/me.h"
#include "player/records/player_info.h"
#include "screens/cards/items/item_goods_details_view.h"
#include "screens/home/encounters/event_explore_answer_item.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

// Added to a model's position before it is projected to the screen, so that taps and drops land on
// the figure and not at its origin.
constexpr Vec3 MODEL_BODY{0, 0, 0.6f};
constexpr float SETTLE_SECONDS = 0.6f;
/// With this much fruit left, a new offer is worth its fee.
constexpr int FRUIT_TO_SPARE = 60;

PlayerInfo& Player() { return *Me::Instance().Player; }

// Only the yes or no matters here; type and condition are passed because the call asks for them,
// and are not read afterwards.
bool CanEvolve(const CardPtr& card) {
    int type = 0;
    int condition = 0;
    return Me::Instance().IsCardCanEvolution(card, RoleTemplateManager::Instance().Get(card->configId), type,
                                             condition);
}

/// Copies of a partner come first, since they evolve it. 0 for what cannot be bought.
int Appeal(const ItemGoodsDetailsView& view) {
    const auto offer = view.Data().As<ItemGoodsDetailsView::ViewModel>();
    const ShopEventTemplateExt* row = offer ? ShopEventTemplateManager::Instance().Get(offer->ShopEventId) : nullptr;
    // A price equal to the purse still passes: with 30 fruit, an offer at 30 counts and one at 31
    // gives 0.
    if (!row || offer->HavePurchased->Value() || row->Price > Player().currency->Value()) return 0;
    // The 1 keeps a partner of whom there is no copy yet above the 0 of an offer that can't be
    // bought; two copies in hand give 3.
    return 1 + Me::Instance().GetCardSameConfigIdCount(row->Role);
}

/// The strongest placed partner with room for another relic.
Ref<ActorTrigger> FindRelicBearer() {
    Ref<ActorTrigger> bearer;
    int bestQuality = 0;
    for (const Ref<ActorTrigger>& model : ECSScene::Instance()->GetTeammatesList()) {
        if (!model || model->IsHero()) continue;
        const CardPtr card = Me::Instance().GetCard(model->ID, CardInfo::TYPE_PARTNER, false);
        // Skipping an equal quality keeps the first bearer found, so the choice stays the same
        // while the team does.
        if (!card || card->cardItems->Count() >= CardInfo::MAX_RELICS || card->quality <= bestQuality) continue;
        bestQuality = card->quality;
        bearer = model;
    }
    return bearer;
}

/// A free seat, or else the centre: the scene then finds the card a seat.
Vec3 FindSeat() {
    const Ref<HexFormation> grid = ECSScene::Instance()->HexFormation();
    for (const Ref<HexFormationCell>& cell : grid->GetComponentsInChildren<HexFormationCell>()) {
        if (!cell->IsOccupyCell()) return cell->GetTransform().Position();
    }
    return grid->GetHexCell(Int2(0, 0))->GetTransform().Position();
}

/// Straight up out of its strip first, since a sideways start would scroll that.
void PullOut(GameDriver& game, Vec2 from, Vec2 to) {
    // The finger makes two legs of eight moves with a frame before each, so the game sees a path
    // and not a jump. From (100, 100) the first leg climbs about 31 pixels a move to (100, 350),
    // and the second runs from there to the target. It then rests for eight frames before letting
    // go.
    constexpr Vec2 PULL{0, 250};
    constexpr int STEPS = 8;
    game.Press(from);
    for (const auto& [start, end] : {std::pair{from, from + PULL}, {from + PULL, to}}) {
        for (int step = 1; step <= STEPS; ++step) {
            game.RunFrames();
            game.Move(Lerp(start, end, static_cast<float>(step) / STEPS));
        }
    }
    game.RunFrames(STEPS);
    game.Release();
    game.Wait(SETTLE_SECONDS);
}

/// Scrolls a strip on by most of its width.
bool Scroll(GameDriver& game, std::string_view strip) {
    constexpr Vec2 SWIPE{-400, 0};
    const std::vector<Ref<RectTransform>> cells = FindWidgets(strip);
    // Searches from the back for a cell that can be touched, and drags that one 400 pixels to the
    // left. Without one nothing is pressed, and false tells the caller that the strip did not
    // move.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        const std::optional<Vec2> point = FindTouchPoint(**cell);
        if (!point) continue;
        game.Drag(*point, *point + SWIPE, SETTLE_SECONDS);
        game.Wait(SETTLE_SECONDS);
        return true;
    }
    return false;
}

}  // namespace

bool CampPilot::Step() {
    if (FindShownView("EventShopView")) return Shop();
    if (FindShownView("EventExploreView")) return AnswerExplorer();
    if (FindShownView("EventRestView")) return TryTap(_game, "EventRestView/btnGet");
    // The attempt is spent even if the tap then misses. A second look at the same popup that day
    // returns false, which leaves the autopilot to close it by other means.
    if (FindShownView("PopupReviveView")) return MayTry("pay for the revival", 1) && TryTap(_game, "btnUseFruit");
    if (FindShownView("PopupHeroCardEvolutionView")) return TryTap(_game, "PopupHeroCardEvolutionView/Choice");
    if (FindShownView("PopupHeroCardDetailsView")) return MayTry("press evolve", 12) && TryTap(_game, "btnEvolution");

    const Ref<FormationView> formation = UIManager::Instance().TryGet<FormationView>();
    // Acting while the lineup is still moving or loading could miss its target, so this reports
    // nothing to do and the caller waits.
    if (!formation || !formation->IsIdle() || !ECSScene::Instance() || !ECSScene::Instance()->IsFormationReady())
        return false;
    if (formation->IsInShopView()) return Meet();

    const std::vector<Ref<RectTransform>> fight = FindWidgets("FormationView/btnFight");
    if (fight.empty()) return false;
    if (!FindTouchPoint(*fight.front())) return GiveRelic();  // covered, unless by the tutorial's lesson on relics
    // Once a day it lets the screen settle for 1.8 s before judging what is there. The wait counts
    // as an action, so the next step starts with a fresh look.
    if (MayTry("look around", 1)) return _game.Wait(3 * SETTLE_SECONDS), true;

    const bool isSensible = _skill == Skill::Sensible;
    // The order matters, since the first success ends the step: a later deed gets its turn once
    // the earlier ones have nothing left or have used up their attempts.
    if (isSensible && (Revive() || (MayTry("visit", 1) && TryTap(_game, "FormationView/btnShop")) || Evolve()))
        return true;
    return PlaceCard() || (isSensible && GiveRelic()) || TryTap(_game, *fight.front());
}

// A new deed starts from 0, so with the default of 2 the first two calls return true and the third
// false. Asking is what counts, whether or not the deed follows, so callers put this after their
// other conditions and just before the act.
bool CampPilot::MayTry(const std::string& deed, int times) { return ++_attempts[deed] <= times; }

bool CampPilot::Shop() {
    const std::vector<Ref<ItemGoodsDetailsView>> goods = VisibleComponents<ItemGoodsDetailsView>();
    const auto best = std::ranges::max_element(goods, {}, [](const auto& view) { return Appeal(*view); });
    // An empty shop gives end(), which must be ruled out before best is read.
    if (best != goods.end() && Appeal(**best) > 0 && MayTry("buy", 12)) {
        return TryTap(_game, *RectOf((*best)->GetTransform().FindDescendant("btnPurchase")->GetObject()));
    }
    return Player().currency->Value() >= FRUIT_TO_SPARE && MayTry("redraw") && TryTap(_game, "btnRefresh");
}

bool CampPilot::AnswerExplorer() {
    for (const Ref<EventExploreAnswerItem>& answer : VisibleComponents<EventExploreAnswerItem>()) {
        const CostType cost = answer->itemData.costType;
        // An answer that costs anything but gold is passed over, even when the player could afford
        // it.
        if (answer->hasEnoughResource && (cost == CostType::None || cost == CostType::Gold) && MayTry("answer", 4)) {
            return TryTap(_game, *RectOf(answer->GetObject()));
        }
    }
    return false;
}

bool CampPilot::Meet() {
    constexpr float ENTRANCE_SECONDS = 2.5f;
    // The first call of the day goes to the encounter, and later ones leave. Without that limit it
    // would start the same meeting again after each return from it.
    if (!MayTry("meet", 1)) return TryTap(_game, "btnLeave");
    _game.Wait(ENTRANCE_SECONDS);
    // The encounter may have opened by itself during the wait; the next Step then deals with it.
    if (FindShownView("EventShopView") || FindShownView("EventRestView") || FindShownView("EventExploreView"))
        return true;
    for (const Ref<RectTransform>& control : ControlWidgets()) {
        if (Contains(control->Path(), "NpcRoot/") && TryTap(_game, *control)) break;
    }
    // True even if no control took the tap, since the wait was an action too; the next call then
    // leaves.
    return true;
}

bool CampPilot::Evolve() {
    for (const Ref<ActorTrigger>& model : ECSScene::Instance()->GetTeammatesList()) {
        const CardPtr card =
            model && !model->IsHero() ? Me::Instance().GetCard(model->ID, CardInfo::TYPE_PARTNER, false) : nullptr;
        // The role is part of the key, so a card that has become another role gets two new
        // attempts under the same id.
        if (!card || !CanEvolve(card) || !MayTry(Format("evolve {0} of role {1}", card->id, card->configId))) continue;
        // This only taps the model; the evolve button and the choice after it are pressed by later
        // calls, in the popup branches of Step.
        _game.Tap(ScreenPointOf(model->GetTransform().Position() + MODEL_BODY));
        _game.Wait(SETTLE_SECONDS);
        return true;
    }
    return false;
}

bool CampPilot::Revive() { return MayTry("revive", 1) && TryTap(_game, "FormationView/btnRevive"); }

bool CampPilot::PlaceCard() {
    const auto isBenched = [](const CardPtr& card) {
        return card && card->currentHp > 0 && !Me::Instance().IsCardInLineup(card->id);
    };
    // With a limit of 4 partners, a count of 4 still leaves room and 5 is full.
    const bool isFull =
        ECSScene::Instance()->GetTeammatesCount() > ConstantTemplateManager::Template().MaxBattlePartners;
    if (isFull || std::ranges::none_of(Player().cards->Items(), isBenched)) return false;

    for (const Ref<CardCell>& cell : VisibleComponents<CardCell>()) {
        // A cell whose card isn't found gives null, which isBenched turns down.
        if (!isBenched(Me::Instance().GetCard(cell->id, CardInfo::TYPE_PARTNER, false))) continue;
        const std::optional<Vec2> point = FindTouchPoint(*RectOf(cell->GetObject()));
        // Checked after the touch point, so a card that is out of reach for now keeps its
        // attempts.
        if (!point || !MayTry(Format("place {0}", cell->id))) continue;
        PullOut(_game, *point, ScreenPointOf(FindSeat()));
        return true;
    }
    // Reached when someone is on the bench but no cell in view could be used; after six scrolls it
    // gives up, so that the fight can start.
    return MayTry("scroll the cards", 6) && Scroll(_game, "FormationView/cardPackView/ListHeroViewFormation");
}

bool CampPilot::GiveRelic() {
    const Ref<ActorTrigger> bearer = FindRelicBearer();
    if (!bearer || !Player().HasRelicsNoEquipped()) return false;

    for (const Ref<ItemCell>& cell : VisibleComponents<ItemCell>()) {
        const ItemPtr relic = Me::Instance().GetItem(cell->Id, ItemInfo::TYPE_RELIC);
        // A relic whose belongTo is above 0 already has an owner, and taking it would only move it
        // from one partner to another.
        const std::optional<Vec2> point =
            relic && relic->belongTo <= 0 ? FindTouchPoint(*RectOf(cell->GetObject())) : std::nullopt;
        if (!point || !MayTry(Format("give {0}", relic->id), 4)) continue;
        PullOut(_game, *point, ScreenPointOf(bearer->GetTransform().Position() + MODEL_BODY));
        return true;
    }
    return MayTry("scroll the relics", 4) && Scroll(_game, "FormationView/backpackView/ListItemView");
}

}  // namespace hx
