/*
 * Keeps a number within a range and shows it as a fill amount, a handle position or both. A press
 * or drag becomes a fraction of the handle's track and goes through SetValue, which raises the
 * event only if the stored value changed.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>

#include "engine/ui/image.h"

namespace hx {

REGISTER_COMPONENT(Slider);

Slider::Slider() {
    // A factor of 1 leaves size and brightness alone, so a press does not alter the drawing.
    pressedScale = 1;
    pressedBrightness = 1;
    greyWhenDisabled = false;
}

void Slider::Describe(Fields& fields) {
    fields("fill", _fill)("handle", _handle)("value", _value)("min", _minValue)("max", _maxValue);
    fields("wholeNumbers", _wholeNumbers)("vertical", _vertical)("onValueChanged", onValueChanged);
    Selectable::Describe(fields);
}

void Slider::Awake() { SetValueWithoutNotify(_value); }

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN becomes the minimum. With whole numbers, 2.6 in a range of 0 to 10 is stored as 3.
    _value = std::isnan(value) ? _minValue : Clamp(_wholeNumbers ? std::round(value) : value, _minValue, _maxValue);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // Fits the value to the new range, so shrinking it can raise `onValueChanged`.
    SetValue(_value);
}

float Slider::NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The value jumps to the pointer at once, before any movement.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!_handle || !Accepts(event)) return;
    const RectTransform& track = *_handle->ParentRect();
    const Rect rect = track.GetRect();
    const Axis axis = Direction();
    const float fraction =
        InverseLerp(rect.Min()[axis], rect.Max()[axis], track.ScreenToLocalPoint(event.position)[axis]);
    SetValue(Lerp(_minValue, _maxValue, fraction));
}

void Slider::ShowValue() const {
    if (_fill) {
        _fill->SetType(ImageType::Filled);
        _fill->SetFillMethod(_vertical ? FillMethod::FromBottom : FillMethod::FromLeft);
        _fill->SetFillAmount(NormalizedValue());
    }
    if (_handle) {
        Vec2 min = _handle->AnchorMin();
        Vec2 max = _handle->AnchorMax();
        min[Direction()] = max[Direction()] = NormalizedValue();
        _handle->SetAnchors(min, max);
    }
}

}  // namespace hx
