#pragma once

#include "engine/ui/ui_behaviour.h"

namespace hx {

/// Keeps a background as large as its label plus a margin.
class TextBackGroundAdjuster final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void UpdateTextSize();

protected:
    void LateUpdate() override;

private:
    Ref<RectTransform> richTextRect;
    Ref<RectTransform> rectTransform;
    Vec2 sizeAdjust{1, 1};
    Vec2 lastSize{0, 0};
};

}  // namespace hx
