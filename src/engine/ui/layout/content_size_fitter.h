#pragma once

#include "engine/ui/ui_behaviour.h"

namespace hx {

/// Sizes its object to what the text, image or layout group on it prefers.
class ContentSizeFitter final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

    void Fit(Axis axis);
    void OnRectResized() override;

    bool fitWidth = false;
    bool fitHeight = false;
    /// No limit where 0.
    Vec2 maxSize{0, 0};

protected:
    void OnEnable() override;
};

}  // namespace hx
