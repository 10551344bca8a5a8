#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class Image;
class TweenAnimation;

/// The blink at the screen's edges while the hero is close to death.
class HpWarningBehaviour final : public Behaviour {
public:
    /// Starts the blink unless it runs.
    void DoAnimation();
    /// The running cycle is finished first.
    void StopAnimation() { _isAnimating = false; }
    /// Stops at once.
    void PauseAnimation();
    /// From now on every blink ends after one cycle.
    void Hide() { _isHiding = true; }

private:
    void Awake() override;
    void OnStepComplete();

    Ref<Image> _image;
    Ref<TweenAnimation> _tween;
    bool _isAnimating = false;
    /// A cycle is two steps of the tween, there and back.
    bool _isOdd = false;
    bool _isHiding = false;
};

}  // namespace hx
