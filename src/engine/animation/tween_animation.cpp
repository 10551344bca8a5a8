/*
 * Turns the described settings into a tween from 0 to 1 that writes a bound property. The tween is
 * built on first use and then kept, so later calls steer the same one.
 */
#include "engine/animation/tween_animation.h"

namespace hx {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(Fields& fields) {
    fields("target", _target)("property", _property)("from", _from)("to", _to);
    fields("duration", _duration)("delay", _delay)("ease", _ease)("loops", _loops)("loopType", _loopType);
    fields("autoPlay", autoPlay)("onComplete", onComplete)("onStepComplete", onStepComplete);
    fields.Action("PlayForward", this, &TweenAnimation::PlayForward);
    fields.Action("PlayBackwards", this, &TweenAnimation::PlayBackwards);
    fields.Action("Restart", this, &TweenAnimation::Restart);
}

void TweenAnimation::Play() { Prepared().Play(); }
void TweenAnimation::PlayForward() { Prepared().PlayForward(); }
void TweenAnimation::PlayBackwards() { Prepared().PlayBackwards(); }
void TweenAnimation::Pause() { _tween.Pause(); }
void TweenAnimation::Rewind() { Prepared().Rewind(); }
void TweenAnimation::Restart() { Prepared().Restart(); }

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
    if (autoPlay) Pause();
}

const Tween& TweenAnimation::Prepared() {
    // A destroyed component gets no new tween; the old handle ignores the calls made on it.
    if (_tween.IsActive() || IsDestroyed()) return _tween;

    _binding = PropertyBinding(_target ? _target : GetObject(), _property);
    // The start is fixed here, from the setting or the property's present value, while `_to` is
    // read at each step.
    const Vec4 from = _from ? _from->For(_property) : _binding.Get();
    const auto show = [this, from](float done) { _binding.Set(LerpUnclamped(from, _to.For(_property), done)); };
    // Without auto-kill the tween stays active after completing, so PlayBackwards and Restart
    // still have something to act on.
    _tween = tween::To(*this, 0, 1, _duration, show).SetAutoKill(false).SetEase(_ease).SetLoops(_loops, _loopType);
    _tween.OnComplete([this] { onComplete.Raise(); }).OnStepComplete([this] { onStepComplete.Raise(); });
    _tween.Rewind();  // before the delay is set, so that the start shows during it
    _tween.SetDelay(_delay);
    return _tween;
}

}  // namespace hx
