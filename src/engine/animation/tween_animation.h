#pragma once

#include <optional>

#include "engine/animation/animated_property.h"
#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

namespace hx {

/// A tween of one property that a template sets up, and that code plays as often as it likes.
class TweenAnimation final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Of one loop, without the delay.
    float Duration() const { return _duration; }
    bool IsPlaying() const { return _tween.IsPlaying(); }

    /// These three go on from where the tween stands.
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Pause();
    /// Shows the start and pauses there.
    void Rewind();
    void Restart();

    /// Whether it plays by itself each time its object is activated.
    bool autoPlay = false;

    Event<> onComplete;
    /// Raised at the end of every loop.
    Event<> onStepComplete;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Tween& Prepared();

    Ref<GameObject> _target;
    AnimatedProperty _property = AnimatedProperty::Scale;
    std::optional<AnimatedValue> _from;
    AnimatedValue _to;
    float _duration = 0.3f;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    PropertyBinding _binding;
    Tween _tween;
};

}  // namespace hx
