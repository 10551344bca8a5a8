#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"

namespace hx {

class ToggleGroup;

/// A control that a tap switches on and off. It raises nothing for changes made
/// before its first frame, while its view is still being set up.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Switch(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Switch(isOn, false); }

    void OnPointerClick(const PointerEventData& event) override;

    Event<bool> onValueChanged;
    /// Raised after `onValueChanged` when it was switched on.
    Event<> onSelected;

protected:
    void Awake() override;
    void Start() override { _created = true; }

private:
    void Switch(bool isOn, bool notify);
    void ShowState() const;
    Ref<ToggleGroup> Group() const;

    bool _isOn = false;
    bool _created = false;
    Ref<GameObject> _whenOn;
    Ref<GameObject> _whenOff;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Whether a tap may switch off the toggle that is on.
    bool allowSwitchOff = false;
};

}  // namespace hx
