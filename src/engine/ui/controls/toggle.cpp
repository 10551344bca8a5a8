/*
 * Keeps an on/off state and shows it through two optional objects. Taps and setters both go
 * through Switch, which stores and shows the state, switches off the rest of the group and then
 * raises the events.
 */
#include "engine/ui/controls/toggle.h"

namespace hx {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    fields("isOn", _isOn)("whenOn", _whenOn)("whenOff", _whenOff);
    fields("onValueChanged", onValueChanged)("onSelected", onSelected);
    Selectable::Describe(fields);
}

void Toggle::Awake() { ShowState(); }

void Toggle::OnPointerClick(const PointerEventData& event) {
    if (!Accepts(event)) return;
    const Ref<ToggleGroup> group = Group();
    // Without `allowSwitchOff`, a group's active toggle can be left only by choosing another.
    if (_isOn && group && !group->allowSwitchOff) return;
    _created = true;  // a tap can come before the first frame
    SetIsOn(!_isOn);
}

void Toggle::Switch(bool isOn, bool notify) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowState();
    if (const Ref<ToggleGroup> group = Group(); group && isOn) {
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(true)) {
            // Toggles of a nested group are skipped. Switching off does not enter this loop, so
            // the recursion ends there.
            if (other && other.Get() != this && other->Group() == group) other->Switch(false, notify);
        }
    }
    if (!notify || !_created) return;
    onValueChanged.Raise(isOn);
    if (isOn) onSelected.Raise();
}

void Toggle::ShowState() const {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

Ref<ToggleGroup> Toggle::Group() const { return GetComponentInParent<ToggleGroup>(); }

void ToggleGroup::Describe(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

}  // namespace hx
