/*
 * Reacts to the pointer entering or leaving a relic slot, registering the slot with a dragged
 * ItemCell, and shows or removes the relic through the ListItemView on the same object.
 */
#include "battle/scene/views/item_cell_hover.h"

#include "battle/scene/views/formation_actor_info_view.h"
#include "battle/scene/views/item_cell.h"
#include "battle/scene/views/list_item_view.h"
#include "player/me.h"

namespace hx {

REGISTER_COMPONENT(ItemCellHover);

void ItemCellHover::SetHovered(bool isHovered, const PointerEventData& event) {
    constexpr float SWELLING = 1.5f;
    // Scaling starts from the size stored in Awake, so repeated entries do not add up: 1 becomes
    // 1.5 and then 1 again.
    GetTransform().SetLocalScale(isHovered ? _originalScale * SWELLING : _originalScale);
    if (!event.dragging || !event.pointerDrag) return;
    if (const auto cell = event.pointerDrag->GetComponent<ItemCell>()) cell->SetHoveredItem(isHovered ? this : nullptr);
}

void ItemCellHover::SetItemRelic(ItemPtr itemInfo) const {
    GetComponent<ListItemView>()->SetData(std::make_shared<ListItemView::ViewModel>(nullptr, std::move(itemInfo)));
}

void ItemCellHover::ExchangeItemRelic(const ItemPtr& itemInfo, bool isAdd) const {
    const auto slot = GetComponent<ListItemView>()->Data().As<ListItemView::ViewModel>();
    const auto wearer = GetComponentInParent<FormationActorInfoView>()->GetViewModel();
    const ItemPtr worn = slot ? slot->Model->Value() : nullptr;
    // An empty slot ends the call even with isAdd, so a caller filling one must add the item
    // itself.
    if (!worn || !wearer) return;
    Me::Instance().RemoveItem2Card(worn);
    if (isAdd) Me::Instance().AddItem2Card(wearer->Id, itemInfo);
}

}  // namespace hx
