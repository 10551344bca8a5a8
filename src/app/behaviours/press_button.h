#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

/// A button that reports its press and its release apart.
class PressButton final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr int PRESSED = 0;
    static constexpr int RELEASED = 1;

    void Describe(Fields& fields) override { fields("OnPress", OnPress); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    /// `PRESSED` or `RELEASED`, only while interactable.
    Event<int> OnPress;

private:
    bool _interactable = false;
};

}  // namespace hx
