// The part of LineupScene that keeps one model, with its info bar, for each card of the lineup.

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/formation_action_controller.h"
#include "battle/scene/lineup/hex_formation.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/lineup/lineup_scene.h"
#include "battle/scene/views/formation_actor_info_view.h"
#include "config/battle/role_template.h"
#include "engine/scene/waits.h"
#include "engine/ui/rect_transform.h"
#include "player/me.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

// Shared by the trace helper below, under the logger category of LineupScene.
const ILog& LOG = LogManager::GetLogger<LineupScene>();

constexpr float MODEL_LIFT = 0.001f;
/// An evolved partner's old figure stays this long.
constexpr float EXCHANGE_DELAY = 0.3f;

// The level check spares the formatting when debug logging is off. The arguments are still
// evaluated by the caller, so a call such as cell->GetCellInfo() runs either way.
void Trace(std::string_view format, const auto&... arguments) {
    if (LOG.IsDebugEnabled()) LOG.DebugFormat(format, arguments...);
}

// Rests on the order of the WeaponType enumerators: up to None there is no preference, after None
// up to and including Spear is melee, and whatever follows Spear is ranged. A new weapon must be
// inserted on the right side of Spear.
FormationGridType GridTypeFor(WeaponType weapon) {
    if (weapon <= WeaponType::None) return FormationGridType::NoMatter;
    return weapon <= WeaponType::Spear ? FormationGridType::MeleeAttack : FormationGridType::RangedAttack;
}

// A missing template, or an attack type other than these two, gives NoMatter, so callers may pass
// the result of a lookup that found nothing.
FormationGridType GridTypeFor(const RoleTemplate* role) {
    if (role && role->AttackType == RoleAttackType::Melee) return FormationGridType::MeleeAttack;
    if (role && role->AttackType == RoleAttackType::Ranged) return FormationGridType::RangedAttack;
    return FormationGridType::NoMatter;
}

// Takes down the whole game object, not just the component. It leaves _teammates and the cells
// alone, so the caller has to unlist a model that was already registered.
void Remove(ActorTrigger& model) {
    model.GetObject().SetActive(false);
    model.GetObject().Destroy();
}

}  // namespace

// Seats and loads the hero, and starts listening to both card collections. The listeners are
// connected before the early return, so partners added to a lineup that was empty at this point
// are still noticed.
Task<> LineupScene::LoadLineupPlayerActor(bool seatByWeaponType) {
    Me& me = Me::Instance();
    const SharedList<LineupCardPtr> entries = me.GetCurrentLineup()->cards;
    _teammates.clear();
    _lineupChanged = entries->CollectionChanged.Connect([this](const auto& change) { OnLineupCardsChanged(change); });
    _cardsChanged = me.Player->cards->CollectionChanged.Connect([this](const auto& change) { OnCardsChanged(change); });
    if (entries->empty() || !_hexFormation) co_return;

    const CardPtr hero = me.GetPlayerHero();
    LineupCardPtr entry = FindById(*entries, hero->id);
    // A hero without an entry still gets a figure. This entry only carries the seat and position
    // through the steps below and is not added to the lineup here, which is why SeatHero receives
    // the id separately.
    if (!entry) entry = std::make_shared<LineupCardInfo>();
    SeatHero(*entry, hero->id, seatByWeaponType);
    // Must precede the loading, because InstActorLineup places the figure at the position held by
    // the entry.
    const Ref<HexFormationCell> cell = SnapToCell(*entry);

    _playerActor = co_await InstActorLineup(hero, entry);
    if (!_playerActor) co_return;
    hero->isLineup = true;
    me.Save();
    _teammates.push_back(_playerActor);
    if (cell) cell->OnOccupyCell(_playerActor);
}

// Leaves an already placed hero where it is. Otherwise the centre seat is the default, and a seat
// suited to the weapon replaces it only when asked for and when the grid already has hexes.
void LineupScene::SeatHero(LineupCardInfo& entry, int64_t heroId, bool seatByWeaponType) {
    Me& me = Me::Instance();
    if (HexFormation::IsPlaced(entry.seatIndex)) return;
    entry.seatIndex = HexFormation::CENTER_SEAT;
    if (seatByWeaponType && _hexFormation->CalculateNumberOfHexes() > 0) {
        std::vector<Int2> seatsOfTheLineup;
        const auto weapon = static_cast<WeaponType>(me.Player->GetWeaponType());
        entry.seatIndex = _hexFormation->GetRecentlyHexIndex(seatsOfTheLineup, GridTypeFor(weapon));
    }
    // _defaultSpawnPoint is a point on the ground, so its y is the world's z: (3, 4) becomes (3,
    // 0, 4).
    entry.SetLineupCardPosition({_defaultSpawnPoint.x, 0, _defaultSpawnPoint.y});
    me.UpdateCardLineupPosition(heroId, entry.seatIndex, {entry.positionX, 0, entry.positionZ});
}

// Loads the partners one after another. It walks a snapshot because the lineup can change while a
// figure loads, and skips the hero, whom LoadLineupPlayerActor handles.
Task<> LineupScene::LoadLineupTeammates() {
    CollectTakenSeats();
    const int64_t heroId = Me::Instance().GetPlayerHero()->id;
    for (const LineupCardPtr& entry : Snapshot(*Me::Instance().GetCurrentLineup()->cards)) {
        if (entry->id != heroId) co_await LineupNewPartner(entry);
    }
}

// Rebuilds the list from the lineup data rather than from the models, so an entry whose figure is
// still loading counts too. Run it before a seat search, since GetRecentSeatIndex reads this list.
void LineupScene::CollectTakenSeats() {
    _positionedList.clear();
    for (const LineupCardPtr& entry : *Me::Instance().GetCurrentLineup()->cards)
        _positionedList.push_back(entry->seatIndex);
}

// Seats the partner, loads its figure, and only then lists the model and occupies the cell, so an
// abandoned load leaves neither behind. The result is null if there is no grid, the area is gone,
// or the partner has left.
Task<Ref<ActorTrigger>> LineupScene::LineupNewPartner(LineupCardPtr partner) {
    if (!_hexFormation) co_return nullptr;
    const CardPtr card = Me::Instance().GetCard(partner->id, CardInfo::TYPE_PARTNER, true);
    GenerateSeatInfo(*partner, card->configId, false);
    const Ref<HexFormationCell> cell = SnapToCell(*partner);

    const Ref<ActorTrigger> model = co_await InstActorLineup(card, partner);
    if (!model) co_return nullptr;
    // Compares the entries themselves, not the ids: a partner that was removed and added again
    // under a new entry also fails this test, and its stale figure is dropped.
    if (Me::Instance().GetCardLineupInfo(partner->id) != partner) {  // it left again while its figure was loading
        Remove(*model);
        co_return nullptr;
    }
    _teammates.push_back(model);
    if (cell) cell->OnOccupyCell(model);
    if (card->currentHp <= 0) model->OnDead();
    co_return model;
}

// Keeps a placed seat, except that an exchange also reseats a partner with a coordinate of exactly
// 0. With isExchange, position (0, 4) gets a new seat, while (2, 4) on a placed seat stays.
void LineupScene::GenerateSeatInfo(LineupCardInfo& partner, int configId, bool isExchange) {
    const bool hasLostItsPlace = isExchange && (partner.positionX == 0 || partner.positionZ == 0);
    if (!hasLostItsPlace && HexFormation::IsPlaced(partner.seatIndex)) return;
    partner.seatIndex = GetRecentSeatIndex(configId);
    // Only the seat is passed on here; the callers run SnapToCell next to fill in the matching
    // coordinates.
    Me::Instance().UpdateCardLineupPosition(partner.id, partner.seatIndex);
}

Int2 LineupScene::GetRecentSeatIndex(int configId) {
    const RoleTemplate* role = RoleTemplateManager::Instance().GetItemTemplate(configId);
    return _hexFormation->GetRecentlyHexIndex(_positionedList, GridTypeFor(role));
}

// Copies the cell's x and z into the entry. If the seat has no cell the entry keeps its old
// coordinates and the result is null, which callers must check before occupying.
Ref<HexFormationCell> LineupScene::SnapToCell(LineupCardInfo& entry) const {
    const Ref<HexFormationCell> cell = _hexFormation->GetHexCell(entry.seatIndex);
    if (cell) {
        entry.positionX = cell->PlacePoint().x;
        entry.positionZ = cell->PlacePoint().z;
    }
    return cell;
}

// Only builds and places the figure; listing it in _teammates and occupying a cell are left to the
// caller.
Task<Ref<ActorTrigger>> LineupScene::InstActorLineup(CardPtr card, LineupCardPtr entry) {
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(card->configId);
    const Ref<ActorTrigger> model = co_await FormationActionController::GenerateActorModel(&role);
    // The area can disappear while the figure loads. The figure would then have no parent, so it
    // is discarded and the caller gets null.
    if (!_formationAreaRoot) {
        Remove(*model);
        co_return nullptr;
    }
    const Vec3 position{entry->positionX, MODEL_LIFT, entry->positionZ};
    // GetActorTrigger finds models by this id, so it has to be set before the model is listed.
    model->ID = card->id;
    model->GetTransform().SetPosition(position);
    model->GetTransform().SetParent(GetActorInLineupArea());
    model->SortByDepth();
    Trace("[布阵调试].伙伴[{0}]上阵，站位点信息：{1}-({2}, {3})，坐标：{4}", card->id, entry->seatIndex,
          entry->positionX, entry->positionZ, position);
    co_return model;
}

// Skips empty references, and returns the first match, or null if there is none.
Ref<ActorTrigger> LineupScene::GetActorTrigger(int64_t id) const {
    const auto found = std::ranges::find_if(_teammates, [id](const auto& model) { return model && model->ID == id; });
    return found == _teammates.end() ? nullptr : *found;
}

// Changes the list only, not the figure or its cell. Matching is by id: adding a second model with
// a listed id does nothing, and removing erases the listed model even if the trigger is another
// object with that id.
void LineupScene::SetTeammatesList(const Ref<ActorTrigger>& trigger, bool isAdd) {
    const Ref<ActorTrigger> listed = GetActorTrigger(trigger->ID);
    if (isAdd && !listed) _teammates.push_back(trigger);
    if (!isAdd && listed) std::erase(_teammates, listed);
}

// Keeps the parent so that partners added later get their bars under it too. The loop runs over a
// copy, because _teammates can change during each wait.
Task<> LineupScene::CreateLineupActorsUI(Ref<RectTransform> parent) {
    _lineupFormationViewRoot = parent;
    for (const Ref<ActorTrigger>& model : std::vector(_teammates)) co_await CreateActorUI(model);
}

Task<> LineupScene::CreateActorUI(Ref<ActorTrigger> actor) {
    // A null actor is expected: OnAddTeammates passes on the result of LineupNewPartner unchecked.
    if (!actor || !_lineupFormationViewRoot) co_return;
    const auto info = std::make_shared<FormationActorInfoViewModel>(actor->ID);
    info->Position.SetValue(actor->GetTransform().Position());
    info->IsPlayerActor = actor->IsHero();

    const Ref<FormationActorInfoView> bar =
        co_await UIManager::Instance().CreateAndShowPanelAsync<FormationActorInfoView>(info, _lineupFormationViewRoot);
    if (!bar) co_return;
    bar->GetTransform().SetAsFirstSibling();
    // The figure may be gone by the time its bar has loaded. The bar is then closed, as no model
    // would be left to own it.
    if (actor) {
        actor->ActorInfo = info;
    } else {
        info->CmdClose.Raise();
    }
}

// Models whose bar is not ready yet have no ActorInfo and are passed over.
void LineupScene::RefreshActorInfo() {
    for (const Ref<ActorTrigger>& model : _teammates) {
        if (!model || !model->ActorInfo) continue;
        model->UpdatePosition();
        model->ActorInfo->CmdRefresh.Raise(false);
    }
}

void LineupScene::OnTeammatesRevive() {
    for (const Ref<ActorTrigger>& model : _teammates) {
        if (model) model->OnRevive();
    }
}

// After this, changes to the cards no longer add, remove or refresh figures until
// LoadLineupPlayerActor connects again.
void LineupScene::ClearChangeEvent() {
    _lineupChanged.Disconnect();
    _cardsChanged.Disconnect();
}

// Reacts to replaced cards only; joining and leaving the lineup arrives through
// OnLineupCardsChanged. Cards without a figure or bar are skipped.
void LineupScene::OnCardsChanged(const CollectionChange<CardPtr>& change) {
    if (change.Action != NotifyCollectionChangedAction::Replace) return;
    for (const CardPtr& card : change.NewItems) {
        const Ref<ActorTrigger> model = GetActorTrigger(card->id);
        if (!model || !model->ActorInfo) continue;
        model->UpdatePosition();
        model->ActorInfo->CmdRefresh.Raise(true);
    }
}

// Handles additions and removals; other kinds of change leave the figures as they are. The task of
// OnAddTeammates is not awaited here.
void LineupScene::OnLineupCardsChanged(const CollectionChange<LineupCardPtr>& change) {
    if (change.Action == NotifyCollectionChangedAction::Add) {
        Trace("lineup cards add.");
        OnAddTeammates(change.NewItems);
    } else if (change.Action == NotifyCollectionChangedAction::Remove) {
        Trace("lineup cards remove.");
        for (const LineupCardPtr& entry : change.OldItems) OnRemoveTeammate(entry->id);
    }
}

// Takes the entries by value, since the coroutine can outlive the change notification it was
// started from.
Task<> LineupScene::OnAddTeammates(std::vector<LineupCardPtr> entries) {
    for (const LineupCardPtr& entry : entries) {
        if (!_hexFormation) co_return;
        // Repeated for each entry, because the lineup and the grid may have changed while the
        // previous figure loaded. The new cards are already in the lineup, so the grid is sized
        // with 0 extra.
        CollectTakenSeats();
        GenerateLineupHexagonFormationArea(0);
        co_await CreateActorUI(co_await LineupNewPartner(entry));
        RefreshActorInfo();
    }
}

void LineupScene::OnRemoveTeammate(int64_t uid) {
    const Ref<ActorTrigger> model = GetActorTrigger(uid);
    if (!model) return;
    std::erase(_teammates, model);
    CollectTakenSeats();
    // The cell is looked up through the model, so this has to come before the model is removed.
    if (const Ref<HexFormationCell> cell = _hexFormation->GetHexCell(*model)) {
        cell->SetCellEmpty();
        Trace("[布阵调试].伙伴[{0}]下阵，站位点信息：{1}", uid, cell->GetCellInfo());
    } else {
        Trace("[布阵调试].伙伴[{0}]下阵，异常未找到站位点", uid);
    }
    Remove(*model);
}

// Swaps a partner's figure after its evolution. The old model stays listed until the new one is
// ready, so a removal during the load still finds it and the check after the load can notice.
Task<> LineupScene::ExchangeTeammateCharacter(int64_t uid) {
    co_await Wait(EXCHANGE_DELAY);
    const Ref<ActorTrigger> oldModel = GetActorTrigger(uid);
    if (!oldModel) co_return;
    const LineupCardPtr partner = Me::Instance().GetCardLineupInfo(uid);
    if (!partner) co_return;
    const CardPtr card = Me::Instance().GetCard(uid, CardInfo::TYPE_PARTNER, true);
    Trace("[布阵调试].伙伴[{0}]进化0，partnerInfo：{1}", uid, partner->ToString());
    const Ref<HexFormationCell> cell = SeatEvolved(*partner, card->configId, *oldModel);

    const Ref<ActorTrigger> model = co_await InstActorLineup(card, partner);
    if (!model) co_return;
    if (!oldModel || GetActorTrigger(uid) != oldModel) {  // the partner left, or evolved again, during the load
        Remove(*model);
        co_return;
    }

    // Hands the bar over instead of building a new one. Clearing the old model's reference leaves
    // the new model as the bar's owner of the two.
    model->ActorInfo = std::exchange(oldModel->ActorInfo, nullptr);
    if (model->ActorInfo) {
        const RoleTemplate& role = RoleTemplateManager::Instance().Require(card->configId);
        model->ActorInfo->StatusEnum = CardStatusEnum::Empty;
        model->ActorInfo->Offset = static_cast<float>(role.ColliderOffset + role.HpOffset);
    }
    // Both models carry the same id, so the old one has to leave the list for GetActorTrigger to
    // find the new one.
    std::erase(_teammates, oldModel);
    Remove(*oldModel);
    _teammates.push_back(model);
    if (cell) cell->OnOccupyCell(model);
    RefreshActorInfo();
}

// The cell under the old figure wins and its seat and point are stored for the partner. Only
// without such a cell is the seat checked, and if need be chosen anew, from the partner's own
// entry.
Ref<HexFormationCell> LineupScene::SeatEvolved(LineupCardInfo& partner, int configId, const ActorTrigger& oldModel) {
    Ref<HexFormationCell> cell = _hexFormation->GetHexCell(oldModel);
    if (cell) {
        Trace("[布阵调试].伙伴[{0}]进化1，站位点信息：{1}", partner.id, cell->GetCellInfo());
        Me::Instance().UpdateCardLineupPosition(partner.id, cell->Index(), cell->PlacePoint());
    } else {
        GenerateSeatInfo(partner, configId, true);
        cell = SnapToCell(partner);
        Trace("[布阵调试].伙伴[{0}]进化2，站位点信息：{1}\nPartnerLineupInfo：{2}", partner.id,
              cell ? cell->GetCellInfo() : "未知", partner.ToString());
    }
    return cell;
}

}  // namespace hx
