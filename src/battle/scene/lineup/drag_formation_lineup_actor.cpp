/*
 * Turns touches on the lineup into taps, moves, swaps and removals. Update runs one gesture at a
 * time: a press picks the model under the pointer, travel turns the press into a drag, and the
 * release decides where the model ends up. The fields for the model, its cell and the flags belong
 * to that gesture alone, and EndTouch clears them once the model has been dealt with. Seats are
 * kept twice, in the grid's cells and in the player's stored lineup, so a drop has to update both.
 */
#include "battle/scene/lineup/drag_formation_lineup_actor.h"

#include <algorithm>

#include "app/audio/audio_player_manager.h"
#include "app/base/game_define.h"
#include "app/base/logging/log_manager.h"
#include "app/events/battle_events.h"
#include "app/util/extension_transform.h"
#include "app/util/utils_screen.h"
#include "battle/data/battle_stage.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/lineup/hex_formation.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/lineup/lineup_layers.h"
#include "battle/scene/views/formation_actor_info_view_model.h"
#include "config/battle/role_template.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/core/text_utils.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/pointer/physics_raycaster.h"
#include "player/me.h"
#include "screens/cards/partners/popup_hero_card_details_view.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<DragFormationLineupActor>();

/// While the tutorial points at a partner that can evolve, only taps on that one count.
bool IsTeachingEvolution() {
    return TutorialManager::Instance().IsProcessingTutorialStep(TutorialStep::FirstEvoPartner);
}

// Outside the evolution lesson every model may be touched. During it the current step decides, and
// if there is no current step nothing is held back.
bool MayTouch(const Ref<ActorTrigger>& model) {
    if (!IsTeachingEvolution()) return true;
    const auto& step = TutorialManager::Instance().tutorialFlow->processingStep;
    return !step || step->LetsTouch(model);
}

/// Popups and the tutorial keep touches from the lineup by the names of their catchers.
bool IsBlockedByUI(Vec2 position) {
    // The name is lowered first and only its start counts: "Mask_Top" and "BlockPanel" stop a
    // touch, "Unmask" does not.
    return std::ranges::any_of(EventSystem::Instance().RaycastAll(position), [](const RaycastResult& hit) {
        const std::string name = ToLower(hit.gameObject->name);
        return name.starts_with("mask") || name.starts_with("block");
    });
}

void OnCardGone() {
    // The popup can outlive the battle scene, so the stage may be gone when this is called.
    const Ref<BattleStage>& stage = BattleStage::Current();
    if (!stage) return;
    stage->Publish(UINoticeEvent{UINoticeEventType::OnCardSort});
    stage->Publish(UINoticeEvent{UINoticeEventType::OnReviveRefresh});
}

// The card is looked up as a partner's and then dereferenced, so the id must be a partner's.
// OnPointerUp keeps the hero out.
void OpenDetails(int64_t cardId) {
    const CardPtr card = Me::Instance().GetCard(cardId, CardInfo::TYPE_PARTNER, true);
    const auto listItem = std::make_shared<ListHeroViewFormation::ViewModel>(nullptr, card);
    listItem->Id = cardId;
    listItem->Template = &RoleTemplateManager::Instance().Require(card->configId);
    AudioPlayerManager::Instance().PlayAudio(GameDefine::AUDIO_BUTTON_COMMON);
    UIManager::Instance().CreateAndShowPanelAsync<PopupHeroCardDetailsView>(
        std::make_shared<PopupHeroCardDetailsView::ViewModel>(OnCardGone, listItem));
}

/// Whether a finger, or the mouse's button, is down.
bool CanInteract() { return Input::TouchCount() > 0; }

Vec2 InputPosition() { return CanInteract() ? Input::GetTouch(0).position : Input::MousePosition(); }

/// Of equally low bones, the first.
const Bone& FindLowestBone(const Skeleton& skeleton) {
    return *std::ranges::min_element(skeleton.Bones(), {}, [](const Bone& bone) { return bone.worldPosition.y; });
}

/// Brings the model's info bar, if it has one, to where it stands.
void OnActorInfoChange(const ActorTrigger& model, bool isVisible) {
    // The position goes first, so that the bar is already in place when it turns visible.
    model.UpdatePosition();
    if (model.ActorInfo) model.ActorInfo->IsVisible.ForceValue(isVisible);
}

/// Sorts a model that has come to rest, and shows its info bar there.
void Settle(const ActorTrigger& model) {
    model.SortByDepth();
    OnActorInfoChange(model, true);
}

// The seat as stored for the player, not the one under the model. During a drag it is still the
// old seat, and it changes only when TakeSeat writes it.
Int2 SavedSeatOf(const ActorTrigger& model) {
    const LineupCardPtr entry = Me::Instance().GetCardLineupInfo(model.ID);
    return entry ? entry->seatIndex : HexFormation::UNCHOSEN_SEAT;
}

// Needs a current lineup whose grid is laid out, as both are dereferenced. The cell itself can be
// empty, which callers check.
Ref<HexFormationCell> CellAt(Int2 seat) { return BattleLineup::Current()->HexFormation()->GetHexCell(seat); }

// Stores the model's present position along with the seat, so the model must be moved before this
// is called.
void TakeSeat(ActorTrigger& model, Int2 seat) {
    if (const Ref<HexFormationCell> cell = CellAt(seat)) cell->OnOccupyCell(model);
    Me::Instance().UpdateCardLineupPosition(model.ID, seat, model.GetTransform().Position());
}

}  // namespace

REGISTER_COMPONENT(DragFormationLineupActor);

void DragFormationLineupActor::Awake() { _mainCam = Camera::Main(); }

void DragFormationLineupActor::Start() {
    if (!_mainCam) return;
    _mainCam->GetObject().GetOrAddComponent<PhysicsRaycaster>()->eventMask =
        LineupLayers::GRID_MASK | 1U << LineupLayers::PlacementGridOver;
}

std::optional<Vec3> DragFormationLineupActor::GetSkeletonBonePosition() const {
    if (!_actorTrigger) return std::nullopt;
    SkeletonAnimation& figure = *_actorTrigger->GetComponentInChildren<SkeletonAnimation>();
    // The bone's position is relative to the figure, so it is carried through the figure's
    // transform into the world.
    return figure.GetTransform().TransformPoint({FindLowestBone(figure.GetSkeleton()).worldPosition, 0});
}

bool DragFormationLineupActor::TakesTouches() const {
    if (!_mainCam || _isUIInteracting) return false;
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    if (!lineup || !lineup->IsFormationReady()) return false;
    // A running tutorial shuts the lineup off, except for the evolution lesson, which needs a tap
    // on a model.
    return !TutorialManager::Instance().IsProcessingTutorial() || IsTeachingEvolution();
}

void DragFormationLineupActor::Update() {
    if (!TakesTouches()) {
        // A gesture cut short, by a popup or a reload for instance, must not leave its model
        // hanging where the pointer was.
        if (_actorTrigger) OnActorBack2PrevPos(*_actorTrigger);
        EndTouch();
    } else if (Utils::IsTouchEnd()) {
        OnPointerUp();
        EndTouch();
    } else if (CanInteract() && _isDragging) {
        DragModel();
    } else if (CanInteract()) {
        // This call may also set _actorTrigger, so it has to run before the next line reads it. A
        // drag begins once a model is chosen and the pointer no longer rests: it has moved too
        // far, left the models or come under a blocking panel.
        const bool isResting = IsPointerOverFormationLayer(InputPosition());
        _isDragging = _actorTrigger && !isResting;
    }
}

// Forgets the model without moving it, so the model must have been placed or sent back beforehand.
void DragFormationLineupActor::EndTouch() {
    _startPos.reset();
    _actorTrigger = nullptr;
    _cell = nullptr;
    _isDragging = _isDragMove = _isOutRange = _isHoldup = false;
}

bool DragFormationLineupActor::IsPointerOverFormationLayer(Vec2 position) {
    // The start is noted even when the press misses every model. A finger that slides in from
    // farther away than the threshold therefore picks nothing up.
    if (!_startPos) _startPos = position;
    if (IsBlockedByUI(position)) return false;
    const std::optional<RaycastHit> hit = Raycast(_mainCam->ScreenPointToRay(position), LineupLayers::MODEL_MASK);
    if (!hit) return false;
    if (Distance(position, *_startPos) > MovingDistanceThreshold) {
        _isDragMove = true;
        return false;
    }
    // The first model stays chosen for the whole gesture, even if the ray now meets another one.
    if (_actorTrigger) return true;

    const Ref<ActorTrigger> model = hit->collider->GetComponent<ActorTrigger>();
    if (!model || !MayTouch(model)) return false;
    if (LOG.IsDebugEnabled()) {
        LOG.DebugFormat("OnMouseDown: {0}, _initialSort: {1}", model->Name(),
                        Extension::GetOrderInLayer(model->GetObject()));
    }
    _actorTrigger = model;
    // Kept for the rest of the gesture: it tells a tap from a move, gives a dropped model its
    // height and gives the other model its place in a swap.
    _initialPosition = model->GetTransform().Position();
    model->SortOnTop();
    return true;
}

void DragFormationLineupActor::DragModel() {
    // In the evolution lesson the chosen model can be tapped but not moved.
    if (!_actorTrigger || IsTeachingEvolution()) return;
    if (!_isHoldup) OnActorPickup();
    _actorTrigger->GetTransform().SetPosition(Utils::GetInputPosOnWorldY0(_mainCam));
    // Refreshed on each dragged frame. The release goes by the last of these results and casts no
    // new ray.
    _isOutRange = IsOutOfFormationLayer(InputPosition());
}

void DragFormationLineupActor::OnActorPickup() {
    _isHoldup = _actorTrigger->HoldupActor();
    OnActorInfoChange(*_actorTrigger, false);
}

// Also remembers the cell under the pointer. A grid collider without a cell counts as inside and
// leaves the last cell standing, so a drop between cells goes to the one crossed before.
bool DragFormationLineupActor::IsOutOfFormationLayer(Vec2 position) {
    const std::optional<RaycastHit> hit = Raycast(_mainCam->ScreenPointToRay(position), LineupLayers::GRID_MASK);
    if (!hit) return true;
    if (const Ref<HexFormationCell> cell = hit->collider->GetComponent<HexFormationCell>()) {
        _cell = cell;
        if (LOG.IsDebugEnabled()) LOG.DebugFormat("[布阵调试].鼠标位置[{0}]在[{1}]范围内.", position, cell->Index());
    }
    return false;
}

void DragFormationLineupActor::OnPointerUp() {
    if (!_actorTrigger) return;
    ActorTrigger& model = *_actorTrigger;
    // A tap needs both a pointer that did not travel and a model still near its start.
    const bool isTap =
        !_isDragMove && Distance(model.GetTransform().Position(), _initialPosition) < MovingDistanceThreshold;
    if (isTap) {
        OnActorBack2PrevPos(model);
        if (!model.IsHero()) OpenDetails(model.ID);
    } else if (_isOutRange) {
        // Comes before the cell is looked at, because _cell still names the last cell crossed
        // after the pointer has left the grid.
        DropOffGrid(model);
    } else if (!OnExchangePosition(model)) {
        DropOnCell(model);
    }
}

// With the switch on, a partner leaves the lineup, while the hero goes back and a toast says why.
// With it off, either one goes back without a message.
void DragFormationLineupActor::DropOffGrid(ActorTrigger& model) {
    if (GameDefine::IsLineupOutRangePutDown && !model.IsHero()) {
        Me::Instance().SetCardLineup(model.ID, false, VEC_ZERO);  // the scene then removes the model
        return;
    }
    OnActorBack2PrevPos(model);
    if (GameDefine::IsLineupOutRangePutDown)
        UIManager::Instance().ShowToastLocalize("ui_toast_lineup_player_cannot_down");
}

void DragFormationLineupActor::EnsureHitCell(const ActorTrigger& model) {
    // When no cell was met, the model's stored seat stands in, so the drop puts it back there.
    // Without a stored seat the cell can stay empty, and DropOnCell then sends the model back.
    if (!_cell) _cell = CellAt(SavedSeatOf(model));
    if (!_cell && LOG.IsDebugEnabled()) {
        LOG.DebugFormat("[布阵调试].移动角色[{0}]发生错误，没有找到HexFormationCell组件。", model.ID);
    }
}

void DragFormationLineupActor::DropOnCell(ActorTrigger& model) {
    EnsureHitCell(model);
    if (!_cell) {
        OnActorBack2PrevPos(model);
        return;
    }
    // The old cell is emptied before the new one is taken. When both are the same cell, the other
    // order would clear the seat just filled. It also has to come before TakeSeat overwrites the
    // stored seat that is read here.
    if (const Ref<HexFormationCell> oldCell = CellAt(SavedSeatOf(model))) oldCell->SetCellEmpty();
    // Only x and z come from the cell. With a place point of (2, 0.3, 5) and a start height of 0,
    // the model lands on (2, 0, 5).
    PutActorInLineup(model, {_cell->PlacePoint().x, _initialPosition.y, _cell->PlacePoint().z});
    TakeSeat(model, _cell->Index());
}

// Returns true when the drop has been dealt with, which includes sending the model back. A free
// cell, or the model's own, returns false and leaves the drop to DropOnCell. The overlap between
// models counts only when no cell was met.
bool DragFormationLineupActor::OnExchangePosition(ActorTrigger& model) {
    if (_cell) {
        if (!_cell->IsOccupyCell() || _cell->ActorInCell->ID == model.ID) return false;
        Swap(model, *_cell->ActorInCell);
    } else if (!model.IsOverOther || !model.Other) {
        return false;
    } else if (model.Other->IsHero()) {
        OnActorBack2PrevPos(model);
    } else {
        Swap(model, *model.Other);
    }
    return true;
}

void DragFormationLineupActor::Swap(ActorTrigger& main, ActorTrigger& other) {
    // Both seats are read before anything is stored, since the first TakeSeat would otherwise
    // overwrite one that the second still needs. With seats (1, 2) and (2, 0), the dragged model
    // ends on (2, 0) and the other on (1, 2).
    const Int2 mainSeat = SavedSeatOf(main);
    const Int2 otherSeat = SavedSeatOf(other);
    if (LOG.IsDebugEnabled()) {
        LOG.DebugFormat("[布阵调试].交换位置: {0}[{1}] <-> {2}[{3}]", main.ID, mainSeat, other.ID, otherSeat);
    }
    PutActorInLineup(main, other.GetTransform().Position());
    main.ClearOverlap();
    // The dragged model has been following the pointer, so the place it gave up is known only from
    // _initialPosition. Its new place was read from the other model above, before that one moves
    // here.
    other.GetTransform().SetPosition(_initialPosition);
    Settle(other);
    TakeSeat(other, mainSeat);
    TakeSeat(main, otherSeat);
}

void DragFormationLineupActor::PutActorInLineup(ActorTrigger& model, Vec3 position) {
    model.GetTransform().SetPosition(position);
    // Plays the put-down only for a model that was really picked up. The position is set above in
    // any case, and Settle comes last because it sorts and places the info bar by that position.
    if (_isHoldup) model.PutDownActor(position);
    Settle(model);
}

}  // namespace hx
