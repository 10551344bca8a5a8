#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

/// A developer's aid: a widget that, while it is dragged, keeps an object on the ground under the finger.
class DragUI final : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    Ref<Transform> Cube;
};

}  // namespace hx
