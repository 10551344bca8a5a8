#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"
#include "player/records/record_fwd.h"

namespace hx {

/// A relic slot of an info bar. It swells under the pointer, and tells a dragged item that it is there.
class ItemCellHover final : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(const PointerEventData& event) override { SetHovered(true, event); }
    void OnPointerExit(const PointerEventData& event) override { SetHovered(false, event); }

    /// Sends the slot's relic, if it has one, back to the backpack; with `isAdd` the item takes its place.
    void ExchangeItemRelic(const ItemPtr& itemInfo, bool isAdd) const;
    /// Shows the item, or an empty slot for none.
    void SetItemRelic(ItemPtr itemInfo) const;

private:
    void Awake() override { _originalScale = GetTransform().LocalScale(); }
    void SetHovered(bool isHovered, const PointerEventData& event);

    Vec3 _originalScale = VEC_ONE;
};

}  // namespace hx
