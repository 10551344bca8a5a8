#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The blink at the screen's edges while the hero is close to death.
class HpWarningBehaviour final : public Behaviour {
public:
    /// Starts the blink unless it runs.
    void DoAnimation();
    /// The running cycle is finished first.
    void StopAnimation() { _isAnimating = false; }
    /// From now on every blink ends after one cycle.
    void Hide() { _isHiding = true; }

private:
    bool _isAnimating = false;
    bool _isHiding = false;
};

}  // namespace hx
