#pragma once

#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"

namespace hx {

class Image;

/// A number shown as a bar that grows from the left or the bottom. With a handle, the player can drag it.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider();
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    Event<float> onValueChanged;

protected:
    void Awake() override;

private:
    Axis Direction() const { return _vertical ? VERTICAL : HORIZONTAL; }
    void ShowValue() const;

    Ref<Image> _fill;
    Ref<RectTransform> _handle;
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
};

}  // namespace hx
