/*
 * Decides whether a drag on a card scrolls the surrounding list or pulls the card out into the
 * formation. A sideways drag is passed on to the list. An upward or downward one creates a
 * floating copy and drives a FormationActionController from OnEnter through OnStay to OnEnd, whose
 * result puts the card into the lineup. _isOutDragging records the choice from the start of the
 * drag to its end. The card's status decides both its look and whether it may be pulled out.
 */
#include "battle/scene/views/card_cell.h"

#include <cmath>

#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/lineup/formation_action_controller.h"
#include "battle/scene/views/formation_view.h"
#include "battle/scene/views/item_cell.h"
#include "battle/scene/views/list_drag.h"
#include "battle/scene/views/list_hero_view_formation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "player/me.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr double TOAST_INTERVAL = 2;
/// How far up, in pixels, a card is pulled before it leaves its cell.
constexpr float LEAST_PULL = 5;

}  // namespace

REGISTER_COMPONENT(CardCell);

void CardCell::Describe(Fields& fields) {
    fields("cellStatusEnum", cellStatusEnum)("id", id)("matGray", matGray)("imgIcon", imgIcon);
    fields("objAvailable", objAvailable)("colorNotAvailable", colorNotAvailable)("objCardWrapper", objCardWrapper);
}

// Without a current stage the controller stays null. CanAction then refuses, so _isOutDragging is
// not set and the drag methods do not reach the controller.
void CardCell::Awake() {
    if (const Ref<BattleStageCamera> stage = BattleStageCamera::Current()) {
        _controller = std::make_shared<FormationActionController>(stage->CameraRig()->camera);
    }
}

void CardCell::SetStatus(CardStatusEnum statusEnum) {
    cellStatusEnum = statusEnum;
    UpdateStatus();
}

void CardCell::UpdateStatus() const {
    // Empty leaves the present look untouched. Of the other states, only None counts as available.
    if (cellStatusEnum == CardStatusEnum::Empty) return;
    const bool isAvailable = cellStatusEnum == CardStatusEnum::None;
    if (imgIcon) {
        imgIcon->SetMaterial(isAvailable ? nullptr : matGray);
        imgIcon->SetColor(isAvailable ? COLOR_WHITE : colorNotAvailable);
    }
    if (objAvailable) objAvailable->SetActive(isAvailable);
}

bool CardCell::CanAction(bool canShowToast) {
    if (!_controller || id <= 0) return false;
    // The toast is limited to one per interval for each cell: shown at second 10, it can appear
    // again from second 12.
    if (cellStatusEnum == CardStatusEnum::ResidualBlood && canShowToast && Time::Now() >= _nextToastTime) {
        _nextToastTime = Time::Now() + TOAST_INTERVAL;
        UIManager::Instance().ShowToastLocalize("ui_toast_lineup_injured");
    }
    return cellStatusEnum != CardStatusEnum::ResidualBlood && cellStatusEnum != CardStatusEnum::Lineup;
}

void CardCell::SetViewModelDragState(bool isDragging) const {
    const Ref<UIElement> view = GetComponentInParent<UIElement>();
    if (const auto viewModel = view ? view->Data().As<ListHeroViewFormation::ViewModel>() : nullptr) {
        viewModel->IsDragging = isDragging;
    }
}

// Turned off during a pull so that the card itself does not catch the pointer's rays, and back on
// in OnEndDrag.
void CardCell::SetBlocksRaycasts(bool blocks) const {
    if (const auto group = objCardWrapper->GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(blocks);
}

GameObject& CardCell::Content() const { return objCardWrapper->GetTransform().Parent()->GetObject(); }

void CardCell::OnInitializePotentialDrag(const PointerEventData& event) {
    SetViewModelDragState(false);
    PassToList(GetObject(), PointerEvent::PotentialDrag, event);
}

// The list gets the event first in either case, and OnEndDrag also always reaches it, so its begin
// and end stay paired.
void CardCell::OnBeginDrag(const PointerEventData& event) {
    if (_isOutDragging) return;
    PassToList(GetObject(), PointerEvent::BeginDrag, event);
    SetViewModelDragState(true);
    // Asked before the direction, so that an injured card says why it stays even when the list is swiped over it.
    if (!CanAction(true)) return;
    // A movement of (3, -5) pulls the card out and (6, 2) scrolls the list; equal parts count as a
    // pull.
    _isOutDragging = std::abs(event.delta.x) <= std::abs(event.delta.y);
    if (!_isOutDragging) return;

    _dragStartPosition = event.position;
    SetBlocksRaycasts(false);
    if (const auto screen = GetComponentInParent<FormationView>()) screen->OnBackpackHideItemDetails();
    CloneCard();
    _controller->ActorID = id;
    _controller->ID = Me::Instance().GetCard(id, CardInfo::TYPE_PARTNER, true)->configId;
    _controller->OnEnter();
}

void CardCell::CloneCard() {
    // The copy hangs under the UI root, outside the cell, so it stays visible when OnDrag hides
    // the cell's content.
    const GameObject& copy = _copy.Create(*objCardWrapper, UIManager::Instance().UIRoot());
    for (const Ref<Image>& image : copy.GetComponentsInChildren<Image>()) {
        if (image->Name() == "TextContainer" || image->Name() == "HighLight") image->GetObject().SetActive(false);
    }
}

void CardCell::OnDrag(const PointerEventData& event) {
    if (!_isOutDragging) {
        PassToList(GetObject(), PointerEvent::Drag, event);
        return;
    }
    const float pull = event.position.y - _dragStartPosition.y;
    const bool isInItsCell = Content().IsActiveSelf();
    // From a start at y 100, a pointer at 104 leaves the card in its cell and 106 takes it out.
    // Once the content is hidden the threshold no longer applies, so moving back down does not
    // return the card.
    if (!_copy || (isInItsCell && pull <= LEAST_PULL)) return;

    Content().SetActive(false);
    _controller->OnStay(event.position);
    // Over the placement grid the copy is moved away; elsewhere it follows the pointer and shrinks
    // with the pull.
    if (_controller->isInPlacementGrid) {
        _copy.MoveOutOfSight();
    } else {
        _copy.MoveTo(event.position);
        _copy.ShrinkWith(pull);
    }
}

void CardCell::OnEndDrag(const PointerEventData& event) {
    PassToList(GetObject(), PointerEvent::EndDrag, event);
    // Clears the flag while testing it. After a mere scroll there is no copy to remove and no
    // controller action to finish.
    if (!std::exchange(_isOutDragging, false)) return;
    SetBlocksRaycasts(true);
    _copy.Destroy();
    Content().SetActive(true);
    SetViewModelDragState(false);

    const std::optional<CardDrop> drop = _controller->OnEnd();
    Me& me = Me::Instance();
    // No drop means that the card was released without a seat. A card already in the lineup is not
    // entered twice.
    if (!drop || me.IsCardInLineup(_controller->ActorID)) return;
    // Only receives a result that the call hands back; it is not read here.
    LineupCardPtr entry;
    me.SetCardLineup(_controller->ActorID, true, drop->seat, drop->position, entry);
}

void CardCell::OnDrop(const PointerEventData& event) {
    // Accepts only a dragged object with an ItemCell, so cards and other things dropped here are
    // ignored.
    const Ref<ItemCell> dragged = event.pointerDrag ? event.pointerDrag->GetComponent<ItemCell>() : nullptr;
    if (!dragged) return;
    if (const ItemPtr item = Me::Instance().GetItem(dragged->Id, dragged->Type)) Me::Instance().AddItem2Card(id, item);
}

}  // namespace hx
