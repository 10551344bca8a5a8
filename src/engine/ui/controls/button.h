#pragma once

#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"

namespace hx {

/// A control that raises an event when it is tapped.
class Button : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override;

    Event<> onClick;
};

}  // namespace hx
