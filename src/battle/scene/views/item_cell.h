#pragma once

#include <cstdint>

#include "battle/scene/views/floating_copy.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

class ActorTrigger;
class ItemCellHover;

/// Lets an item be pulled out of the backpack, across its scrolling direction, and dropped on a lineup model or on one
/// of its relic slots. It sits beside the slot's `ListItemView`, whose view model it reads.
class ItemCell final : public Behaviour, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    /// The relic slot under the pointer, or none.
    void SetHoveredItem(Ref<ItemCellHover> hoverItem) { _currentHoveredItem = std::move(hoverItem); }

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    /// What `Me::GetItem` finds the item by; 0 for an empty slot.
    int64_t Id = 0;
    int Type = 0;

private:
    void OnDestroy() override;
    bool CanAction() const;
    bool ScrollsHorizontally() const;
    void SetDragState(bool isDragging) const;
    void CloneItem();
    /// Whether a pull of that many pixels may move the copy.
    bool FollowsDirectionLimit(Vec2 pull);
    void OnHoverActor(const PointerEventData& event);
    void GiveTo(const ActorTrigger& target, const Ref<ItemCellHover>& relicSlot) const;
    void ExplainScrollOntoModel(Vec2 releasedAt) const;

    /// The item leaves a horizontal grid only upwards, and a vertical one only to the left.
    bool isLimitDirDrag = false;
    /// The item's picture, with a canvas group.
    Ref<GameObject> objItemWrapper;

    FloatingCopy _copy;
    bool _isOutDragging = false;
    /// The drag set off along the grid, which scrolls with it.
    bool _isScrolling = false;
    /// The upward pull has been seen.
    bool _isDragging = false;
    Vec2 _dragStartPosition{0};
    /// The last model under the pointer, and whether it still is.
    Ref<ActorTrigger> _actorTrigger;
    bool _isOnCard = false;
    Ref<ItemCellHover> _currentHoveredItem;
};

}  // namespace hx
