#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// How the hints at the screen's edge share it. The edge in question is that of the open part of the screen, between
/// the HUD's controls.
struct HintRules {
    /// Beyond this many, only the nearest targets have their hints shown.
    int mostShown = 4;
    /// The least distance between the middles of two hints on one edge, in pixels.
    float spacing = 210;
    /// How far a hint keeps from a corner of the open part, in pixels, so that hints on two edges do not meet.
    float cornerRoom = 280;
    /// How far inside the open part the middle of a hint's picture stands, in pixels, so that the picture stays in it
    /// however it is turned.
    float inset = 40;
    /// How far the hint's point lies out from the middle of its picture, towards its target, in pixels.
    float reach = 0;
    /// A target counts as seen while the middle of its body is, this far above its feet in world units.
    float targetHeight = 0.8f;
};

/// Sets the rules of the hints, from the layer that holds them.
class HintLayout final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Those of the shown HUD, or the defaults.
    static HintRules Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    HintRules _rules;
};

}  // namespace hx
