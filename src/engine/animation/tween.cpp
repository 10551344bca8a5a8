/*
 * Builds tweens and drives them once a frame. The functions in `tween` wrap a getter and a setter
 * into a `begin` callback, and Start puts it into a playback that is shared between the returned
 * handle and the engine-wide runner. The runner advances the playbacks in its list during the
 * animation phase and drops those that have ended or now belong to a sequence. Handles only change
 * the shared playback, so a setting made through one copy shows in the others.
 */
#include "engine/animation/tween.h"

#include <cmath>

#include "engine/animation/playback.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphic.h"

namespace hx {
namespace {

using detail::Playback;

/// Advances the engine's tweens once a frame, in the order of their making.
class TweenRunner final : public EngineService {
public:
    static TweenRunner& Instance() { return Engine::Service<TweenRunner>(); }

    void Add(std::shared_ptr<Playback> playback) { _playbacks.push_back(std::move(playback)); }

    void Kill(const Object& target) {
        // Walks a copy because Kill can wake waiting code, and a tween made there would grow the
        // list during the loop. The copied pointers also keep the playbacks alive until the loop
        // is done.
        for (const auto& playback : std::vector(_playbacks)) {
            // Compares addresses, so only tweens made on this very object end. One made on a
            // Transform is not found through another component beside it.
            if (playback->target.Get() == &target) playback->Kill();
        }
    }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) return;
        // A tween made by a callback during this pass is not in the copy, so it first advances in
        // the next frame's pass.
        for (const auto& playback : std::vector(_playbacks)) {
            // A tween enters the list when it is made and may join a sequence later, so nested
            // ones can still turn up here. Advancing them as well would run them twice, as their
            // sequence drives them.
            if (playback->isNested) continue;
            const float seconds = playback->isUnscaled ? Time::UnscaledDelta() : Time::Delta();
            // A paused tween counts as sound without being advanced. One whose step fails is
            // killed below, so that it does not fail again in the next frame.
            const bool isSound = !playback->isPlaying || Guarded("a tween", [&] { playback->Advance(seconds); });
            if (!isSound || !playback->IsActive()) playback->Kill();
        }
        std::erase_if(_playbacks, [](const auto& playback) { return playback->isNested || !playback->IsActive(); });
    }

private:
    std::vector<std::shared_ptr<Playback>> _playbacks;
};

detail::SequencePlayback& AsSequence(const std::shared_ptr<Playback>& playback) {
    // The cast below relies on a sequence's playback coming from the constructor that takes an
    // owner; a default-made sequence has none and is refused here.
    if (!playback) throw Error("A sequence needs an owner before it takes steps");
    return static_cast<detail::SequencePlayback&>(*playback);
}

// These overloads measure the change in the value's own units for speed-based tweens. From (0, 0)
// to (3, 4) the gap is 5, which at 10 units a second takes half a second.
float Gap(float from, float to) { return std::abs(to - from); }
float Gap(Vec2 from, Vec2 to) { return Distance(from, to); }
float Gap(Vec3 from, Vec3 to) { return Distance(from, to); }
float Gap(const Color& from, const Color& to) { return glm::distance(from.ToVec4(), to.ToVec4()); }

/// Changes what `get` reads and `set` writes on the target. A tween never runs on a destroyed target, so the plain
/// reference is safe.
template <class Target, class Value, class Get, class Set>
Tween Animate(const Ref<Target>& handle, Value to, float seconds, Get get, Set set) {
    // Resolved when the tween is made, so a missing target fails at the caller and not frames
    // later inside the runner.
    Target& target = *handle;
    return tween::Start(target, seconds, [&target, to, get, set] {
        // Read when the tween begins and not when it is made, so changes made to the target in
        // between count towards the start.
        const Value from = std::invoke(get, target);
        const auto apply = [&target, from, to, set](float done) {
            // At exactly 1 the given end value is written, free of rounding. Past 1 the line is
            // extended: from 0 to 10, a `done` of 1.1 gives 11.
            std::invoke(set, target, done == 1 ? to : LerpUnclamped(from, to, done));
        };
        return tween::Change{apply, Gap(from, to)};
    });
}

/// As Animate, for one coordinate of a position.
template <class Get, class Set>
Tween AnimateAxis(const Ref<Transform>& target, int axis, float to, float seconds, Get get, Set set) {
    const auto getAxis = [axis, get](const Transform& transform) { return std::invoke(get, transform)[axis]; };
    const auto setAxis = [axis, get, set](Transform& transform, float value) {
        // The whole position is read again at each step and only one coordinate replaced, so
        // tweens of x and y can run on the same transform without undoing each other.
        Vec3 position = std::invoke(get, transform);
        position[axis] = value;
        std::invoke(set, transform, position);
    };
    return Animate(target, to, seconds, getAxis, setAxis);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (_playback) _playback->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_playback) _playback->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!_playback) return *this;
    _playback->loops = count;
    _playback->loopType = type;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (_playback) _playback->isUnscaled = true;
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (_playback) _playback->isSpeedBased = true;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (_playback) _playback->autoKill = autoKill;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_playback) _playback->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    if (_playback) _playback->onStepComplete = std::move(callback);
    return *this;
}

void Tween::Play() const {
    // The IsActive test must come first, since HasArrived does not check for an empty handle. A
    // tween that has already arrived is left not playing.
    if (IsActive()) _playback->isPlaying = !HasArrived();
}

void Tween::PlayForward() const {
    // The direction is set before Play, which asks HasArrived whether there is any way left to go.
    if (_playback) _playback->isBackwards = false;
    Play();
}

void Tween::PlayBackwards() const {
    if (_playback) _playback->isBackwards = true;
    Play();
}

void Tween::Pause() const {
    if (_playback) _playback->isPlaying = false;
}

void Tween::Rewind() const {
    Pause();
    if (_playback) _playback->Seek(0);
}

void Tween::Restart() const {
    // Rewind leaves the tween paused at its start; PlayForward then also clears the backward
    // direction, so a tween last run backwards restarts forwards.
    Rewind();
    PlayForward();
}

void Tween::Kill() const {
    if (const auto playback = _playback) playback->Kill();  // a waiter may overwrite this handle
}

bool Tween::IsActive() const { return _playback && _playback->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && _playback->isPlaying; }
// Needs a playback: callers check IsActive first, as Play and await_ready do. The same holds for
// await_suspend, which is reached only after await_ready has returned false.
bool Tween::HasArrived() const { return _playback->HasArrived(); }
void Tween::await_suspend(Continuation waiter) const { _playback->Await(std::move(waiter)); }

Sequence::Sequence(const Object& owner) : Tween(std::make_shared<detail::SequencePlayback>(owner)) {
    // The runner's share keeps the sequence going after the handle is gone.
    TweenRunner::Instance().Add(_playback);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (tween.IsActive()) AsSequence(_playback).Append(tween._playback);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (tween.IsActive()) AsSequence(_playback).Join(tween._playback);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    AsSequence(_playback).AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The call is a tween of no length whose completion runs the callback. It is made on the
    // sequence's own target, so it ends with the same owner.
    const Tween instant = tween::To(*AsSequence(_playback).target, 0, 0, 0, [](float) {});
    return Append(instant.OnComplete(std::move(callback)));
}

namespace tween {

Tween Start(const Object& target, float seconds, std::function<Change()> begin) {
    const auto playback = std::make_shared<detail::ValuePlayback>(target, seconds, std::move(begin));
    TweenRunner::Instance().Add(playback);
    return Tween(playback);
}

Tween To(const Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
    // The getter ignores the object and returns the given start, so the general path serves for
    // values that live outside the target.
    return Animate(
        Ref<const Object>(target), to, seconds, [from](const Object&) { return from; },
        [apply = std::move(apply)](const Object&, float value) { apply(value); });
}

Tween Count(const Object& target, int from, int to, float seconds, std::function<void(int)> apply) {
    // Taken in double, because the difference of two ints may not fit an int: from -2000000000 to
    // 2000000000 it is 4000000000.
    const double gap = static_cast<double>(to) - from;
    const auto step = [=](float done) { apply(RoundToInt(from + gap * done)); };
    return Start(target, seconds, [=] { return Change{step, static_cast<float>(std::abs(gap))}; });
}

Tween Move(Ref<Transform> target, Vec3 worldPosition, float seconds) {
    return Animate(target, worldPosition, seconds, &Transform::Position, &Transform::SetPosition);
}

Tween MoveX(Ref<Transform> target, float worldX, float seconds) {
    return AnimateAxis(target, HORIZONTAL, worldX, seconds, &Transform::Position, &Transform::SetPosition);
}

Tween LocalMove(Ref<Transform> target, Vec3 position, float seconds) {
    return Animate(target, position, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween LocalMoveX(Ref<Transform> target, float x, float seconds) {
    return AnimateAxis(target, HORIZONTAL, x, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween LocalMoveY(Ref<Transform> target, float y, float seconds) {
    return AnimateAxis(target, VERTICAL, y, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween Scale(Ref<Transform> target, Vec3 scale, float seconds) {
    return Animate(target, scale, seconds, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween Scale(Ref<Transform> target, float scale, float seconds) { return Scale(target, Vec3(scale), seconds); }

Tween Rotate(Ref<Transform> target, float degrees, float seconds) {
    constexpr float FULL_TURN = 360;
    const auto get = [degrees](const Transform& transform) {
        // Moves the start to within half a turn of the goal. From 10 to 350 degrees, the remainder
        // of -340 is 20, so the tween runs from 370 down to 350 instead of up through 340 degrees.
        return degrees + std::remainder(transform.LocalEulerAngles().z - degrees, FULL_TURN);
    };
    const auto set = [](Transform& transform, float angle) {
        // Only z is replaced; x and y are read anew at each step, so other changes to them are
        // kept.
        const Vec3 angles = transform.LocalEulerAngles();
        transform.SetLocalRotation(Euler(angles.x, angles.y, angle));
    };
    return Animate(target, degrees, seconds, get, set);
}

Tween AnchoredMove(Ref<RectTransform> target, Vec2 position, float seconds) {
    return Animate(target, position, seconds, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween AnchorMin(Ref<RectTransform> target, Vec2 anchor, float seconds) {
    return Animate(target, anchor, seconds, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
}

Tween AnchorMax(Ref<RectTransform> target, Vec2 anchor, float seconds) {
    return Animate(target, anchor, seconds, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
}

Tween Scroll(Ref<ScrollRect> target, Vec2 normalizedPosition, float seconds) {
    const auto set = [](ScrollRect& scroll, Vec2 position) { scroll.SetNormalizedPosition(position); };
    return Animate(target, normalizedPosition, seconds, &ScrollRect::NormalizedPosition, set);
}

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    return Animate(target, alpha, seconds, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Tween Fade(Ref<Graphic> target, float alpha, float seconds) {
    const auto get = [](const Graphic& graphic) { return graphic.GetColor().a; };
    return Animate(target, alpha, seconds, get, &Graphic::SetAlpha);
}

Tween Fade(Ref<SpriteRenderer> target, float alpha, float seconds) {
    const auto get = [](const SpriteRenderer& renderer) { return renderer.color.a; };
    return Animate(target, alpha, seconds, get,
                   [](SpriteRenderer& renderer, float value) { renderer.color.a = value; });
}

Tween Tint(Ref<Graphic> target, Color color, float seconds) {
    // The colour includes alpha, so a Fade running on the same graphic would drive that channel
    // too.
    return Animate(target, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

void Kill(const Object& target) { TweenRunner::Instance().Kill(target); }

}  // namespace tween
}  // namespace hx
