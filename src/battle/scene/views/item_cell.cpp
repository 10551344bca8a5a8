/*
 * Turns a pointer drag on a backpack item into either a scroll of its list or a floating copy that
 * can be dropped on a lineup model. OnBeginDrag chooses between the two from the first movement,
 * and the choice holds until OnEndDrag. While the copy is out, OnDrag moves it and OnHoverActor
 * remembers the model under the pointer; a relic slot reports itself separately through
 * SetHoveredItem. OnEndDrag resets all of this state and then gives the item to the remembered
 * model. Lineup touches are suspended from the start of an accepted drag to its end.
 */
#include "battle/scene/views/item_cell.h"

#include <algorithm>
#include <cmath>

#include "app/base/logging/log_manager.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/lineup/drag_formation_lineup_actor.h"
#include "battle/scene/lineup/lineup_layers.h"
#include "battle/scene/views/formation_actor_info_view_model.h"
#include "battle/scene/views/item_cell_hover.h"
#include "battle/scene/views/list_drag.h"
#include "battle/scene/views/list_item_view.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer/event_system.h"
#include "player/me.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ItemCell>();

/// After an upward pull of more than these pixels, the item may go anywhere.
constexpr float LATCHING_PULL = 2;

std::shared_ptr<ListItemView::ViewModel> ViewModelOf(const ItemCell& cell) {
    const Ref<UIElement> view = cell.GetComponentInParent<UIElement>();
    return view ? view->Data().As<ListItemView::ViewModel>() : nullptr;
}

void SuspendLineupTouches(bool isSuspended) {
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    if (lineup && lineup->DragFormationLineupActor()) lineup->DragFormationLineupActor()->SetUIInteracting(isSuspended);
}

Ref<ActorTrigger> ModelAt(Vec2 screenPoint) {
    const Ref<BattleStageCamera> stage = BattleStageCamera::Current();
    if (!stage) return nullptr;
    const Ray ray = stage->CameraRig()->camera->ScreenPointToRay(screenPoint);
    const std::optional<RaycastHit> hit = Raycast(ray, LineupLayers::MODEL_MASK);
    return hit ? hit->collider->GetComponent<ActorTrigger>() : nullptr;
}

// Looks at every UI hit under the point, not just the topmost, and finds the slots by their
// object's name, so renaming that object in the prefab would break the hover.
bool IsOverRelicSlots(Vec2 screenPoint) {
    return std::ranges::any_of(EventSystem::Instance().RaycastAll(screenPoint),
                               [](const RaycastResult& hit) { return hit.gameObject->name == "StayRelicHoverArea"; });
}

void SetHover(const Ref<ActorTrigger>& model, bool isHover) {
    if (model && model->ActorInfo) model->ActorInfo->CmdHover.Raise(isHover);
}

}  // namespace

REGISTER_COMPONENT(ItemCell);

void ItemCell::Describe(Fields& fields) { fields("isLimitDirDrag", isLimitDirDrag)("objItemWrapper", objItemWrapper); }

// The copy hangs under the UI root, not under this cell, so it has to be removed here. A cell
// destroyed in mid-drag gets no chance to lift the touch suspension later.
void ItemCell::OnDestroy() {
    _copy.Destroy();
    if (_isOutDragging) SuspendLineupTouches(false);
}

bool ItemCell::CanAction() const {
    const auto viewModel = ViewModelOf(*this);
    return viewModel && !viewModel->IsEmptySlot;
}

// A cell outside any ScrollRect is treated as if it lay in a horizontal grid.
bool ItemCell::ScrollsHorizontally() const {
    const Ref<ScrollRect> grid = GetComponentInParent<ScrollRect>();
    return !grid || grid->horizontal;
}

void ItemCell::SetDragState(bool isDragging) const {
    SuspendLineupTouches(isDragging);
    if (const auto group = objItemWrapper->GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(!isDragging);
    if (const auto viewModel = ViewModelOf(*this)) viewModel->IsDragging = isDragging;
}

void ItemCell::OnInitializePotentialDrag(const PointerEventData& event) {
    PassToList(GetObject(), PointerEvent::PotentialDrag, event);
}

void ItemCell::OnBeginDrag(const PointerEventData& event) {
    if (_isOutDragging) return;
    // The list hears the start and the end of each drag, but OnDrag withholds the movement when
    // the item is pulled out, so the list stays put.
    PassToList(GetObject(), PointerEvent::BeginDrag, event);
    if (!CanAction()) return;
    // Done before CloneItem, so that the copy is made from a picture that has already stopped
    // blocking raycasts.
    SetDragState(true);
    _dragStartPosition = event.position;

    const Vec2 start = glm::abs(event.delta);
    // In a horizontal grid a first movement of (3, 5) pulls the item out, while (5, 3) scrolls. A
    // tie pulls it out.
    _isOutDragging = ScrollsHorizontally() ? start.x <= start.y : start.y <= start.x;
    _isScrolling = !_isOutDragging;
    if (!_isOutDragging) return;
    CloneItem();
    if (const auto select = ViewModelOf(*this)->CmdSelected) select(nullptr);
}

void ItemCell::CloneItem() {
    const Transform& copy = _copy.Create(*objItemWrapper, UIManager::Instance().UIRoot()).GetTransform();
    if (copy.ChildCount() > 0) copy.GetChild(0).GetObject().SetActive(true);
}

// In a horizontal grid a pull of 1 pixel up moves the copy, but going back below the start stops
// it again. Once the pull has exceeded 2 pixels, the latch keeps the copy free in every direction
// until the drag ends. A vertical grid has no latch: the pointer must stay left of the start.
bool ItemCell::FollowsDirectionLimit(Vec2 pull) {
    if (!isLimitDirDrag) return true;
    if (!ScrollsHorizontally()) return pull.x < 0;
    _isDragging = _isDragging || pull.y > LATCHING_PULL;
    return _isDragging || pull.y > 0;
}

void ItemCell::OnDrag(const PointerEventData& event) {
    if (!_isOutDragging) {
        PassToList(GetObject(), PointerEvent::Drag, event);
        return;
    }
    const Vec2 pull = event.position - _dragStartPosition;
    if (!_copy || !FollowsDirectionLimit(pull)) return;
    // The original disappears only once the copy really moves; until then a limited drag leaves it
    // in its place.
    objItemWrapper->SetActive(false);
    _copy.MoveTo(event.position);
    _copy.ShrinkWith(std::abs(pull.x));
    OnHoverActor(event);
}

void ItemCell::OnHoverActor(const PointerEventData& event) {
    const Ref<ActorTrigger> model = ModelAt(event.position);
    // Open slots may cover the model of the next row, which must not take the hover from them.
    const bool isHoverStay = _actorTrigger && IsOverRelicSlots(event.position);
    if (model && model != _actorTrigger && !isHoverStay) {
        LOG.InfoFormat("hit.collider: {0}", model->Name());
        // The exchange stores the new model and ends the hover of the previous one, which may be
        // none.
        SetHover(std::exchange(_actorTrigger, model), false);
    }
    _isOnCard = model && model == _actorTrigger;
    SetHover(_actorTrigger, _isOnCard || isHoverStay);
}

void ItemCell::OnEndDrag(const PointerEventData& event) {
    PassToList(GetObject(), PointerEvent::EndDrag, event);
    _isOutDragging = false;
    _isDragging = false;
    SetDragState(false);
    const bool wasScrolling = std::exchange(_isScrolling, false);
    _copy.Destroy();
    objItemWrapper->SetActive(true);

    // The drop target is moved into locals, so the cell is ready for the next drag whichever way
    // this one ends.
    const Ref<ActorTrigger> target = std::exchange(_actorTrigger, nullptr);
    const Ref<ItemCellHover> relicSlot = std::exchange(_currentHoveredItem, nullptr);
    const bool isOnCard = std::exchange(_isOnCard, false);
    SetHover(target, false);
    // A remembered model alone is not enough: the pointer must still be on it or on a relic slot.
    // Otherwise a release over empty ground would give the item to the last model passed.
    if (target && (isOnCard || relicSlot)) {
        GiveTo(*target, relicSlot);
    } else if (wasScrolling) {
        ExplainScrollOntoModel(event.position);
    }
}

/// A relic that set off along the bag scrolled the bag instead of leaving it, which a player who let go over a
/// partner did not mean.
void ItemCell::ExplainScrollOntoModel(Vec2 releasedAt) const {
    if (Type == ItemInfo::TYPE_RELIC && CanAction() && ModelAt(releasedAt)) {
        UIManager::Instance().ShowToastLocalize("ui_toast_backpack_lift_relic");
    }
}

void ItemCell::GiveTo(const ActorTrigger& target, const Ref<ItemCellHover>& relicSlot) const {
    Me& me = Me::Instance();
    const ItemPtr item = me.GetItem(Id, Type);
    if (!item) return;
    if (relicSlot) {
        // Dropping a relic on a slot of the card that already wears it changes nothing.
        if (me.ExistItemInCard(target.ID, item->id)) return;
        // Only frees the slot, hence false; the item is added below for both kinds of drop, on a
        // slot or on the model.
        relicSlot->ExchangeItemRelic(item, false);
    }
    me.AddItem2Card(target.ID, item);
    BattleLineup::Current()->RefreshActorInfo();
}

}  // namespace hx
