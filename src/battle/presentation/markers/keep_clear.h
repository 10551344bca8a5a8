#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

/// Marks a control of the fight's HUD that the markers of the world stay clear of: the hints at the screen's edge, and
/// the calls of captives. A control counts while it is shown.
class KeepClear final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Where the shown controls lie on the screen, in the order in which they were shown, without margins.
    static const std::vector<Rect>& Controls() { return Current().controls; }
    /// The part of the screen between the controls along its top and those along its bottom, kept their margins
    /// away from them.
    static Rect OpenArea() { return Current().open; }

    /// Both, as they stand in the frame `frame`.
    struct Layout {
        int64_t frame = -1;
        std::vector<Rect> controls;
        Rect open;
    };

private:
    static const Layout& Current();

    void OnEnable() override;
    void OnDisable() override;
    Rect Area() const;

    /// In pixels of the screen, around the control.
    float _margin = 16;
};

}  // namespace hx
