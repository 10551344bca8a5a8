/*
 * Blinks an image by a looping tween and counts the tween's steps, so that a stop or a hide takes
 * effect at the end of a full cycle. Awake connects the step event and leaves the image disabled
 * until DoAnimation.
 */
#include "ui/framework/widgets/hp_warning_behaviour.h"

#include "engine/animation/tween_animation.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace hx {

REGISTER_COMPONENT(HpWarningBehaviour);

void HpWarningBehaviour::Awake() {
    _image = GetComponent<Image>();
    _tween = GetComponent<TweenAnimation>();
    _tween->onStepComplete.Connect(*this, &HpWarningBehaviour::OnStepComplete);
    PauseAnimation();
}

void HpWarningBehaviour::DoAnimation() {
    constexpr float START_ALPHA = 0.5f;
    if (!_isAnimating) {
        _image->SetAlpha(START_ALPHA);
        _image->SetEnabled(true);
        // A restart may cut into a cycle that was still finishing, so the step count begins anew.
        _isOdd = false;
        _tween->Restart();
    }
    _isAnimating = true;
}

void HpWarningBehaviour::PauseAnimation() {
    _tween->Pause();
    _image->SetAlpha(0);
    _image->SetEnabled(false);
}

void HpWarningBehaviour::OnStepComplete() {
    _isOdd = !_isOdd;
    // False here means that the second step has just ended.
    if (!_isOdd && (_isHiding || !_isAnimating)) PauseAnimation();
}

}  // namespace hx
