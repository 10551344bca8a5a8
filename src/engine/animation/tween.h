#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace hx {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Transform;

namespace detail {
class Playback;
}

enum class LoopType {
    Restart,
    /// Every second loop runs backwards.
    Yoyo,
};

/// A handle to a change over time, which runs whether or not the handle is kept and ends with its target.
/// An empty or ended tween ignores every call. Callbacks are not made once the target is destroyed.
///
/// Awaiting one waits until it has completed, run back to its start, or ended in any other way.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Playback> playback) : _playback(std::move(playback)) {}

    /// OutQuad unless set; a sequence is Linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time.
    Tween SetUnscaled() const;
    /// Reads the seconds that it was given as units a second.
    Tween SetSpeedBased() const;
    /// A tween that is not killed on completion can be played again.
    Tween SetAutoKill(bool autoKill) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Called at the end of every loop.
    Tween OnStepComplete(std::function<void()> callback) const;

    /// Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Pause() const;
    /// Shows the start and pauses there.
    void Rewind() const;
    void Restart() const;
    /// Ends it where it stands, without completing it.
    void Kill() const;

    /// Whether it has not ended.
    bool IsActive() const;
    bool IsPlaying() const;

    bool await_ready() const { return !IsActive() || HasArrived(); }
    void await_suspend(Continuation waiter) const;
    void await_resume() const {}

protected:
    friend class Sequence;

    bool HasArrived() const;

    std::shared_ptr<detail::Playback> _playback;
};

/// Tweens, pauses and calls that run as one tween. The tweens that it is given no longer run by themselves.
class Sequence final : public Tween {
public:
    Sequence() = default;
    /// An empty sequence that starts by itself and ends with its owner.
    explicit Sequence(const Object& owner);

    Sequence& Append(const Tween& tween);
    /// Starts together with what was last appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

/// Makes tweens. Each starts from the value that its target has on the tween's first frame, and throws when there is
/// no target.
namespace tween {

/// How a tween changes its target, once the start is known.
struct Change {
    /// Takes 0 at the start and 1 at the end; some easings go beyond both.
    std::function<void(float)> apply;
    /// For speed-based tweens.
    float distance = 1;
};

/// The general form: `begin` is called on the tween's first frame.
Tween Start(const Object& target, float seconds, std::function<Change()> begin);

Tween To(const Object& target, float from, float to, float seconds, std::function<void(float)> apply);
/// Steps through whole numbers.
Tween Count(const Object& target, int from, int to, float seconds, std::function<void(int)> apply);

Tween Move(Ref<Transform> target, Vec3 worldPosition, float seconds);
Tween MoveX(Ref<Transform> target, float worldX, float seconds);
Tween LocalMove(Ref<Transform> target, Vec3 position, float seconds);
Tween LocalMoveX(Ref<Transform> target, float x, float seconds);
Tween LocalMoveY(Ref<Transform> target, float y, float seconds);
Tween Scale(Ref<Transform> target, Vec3 scale, float seconds);
Tween Scale(Ref<Transform> target, float scale, float seconds);
/// To a local angle about z, the short way round.
Tween Rotate(Ref<Transform> target, float degrees, float seconds);

Tween AnchoredMove(Ref<RectTransform> target, Vec2 position, float seconds);
Tween AnchorMin(Ref<RectTransform> target, Vec2 anchor, float seconds);
Tween AnchorMax(Ref<RectTransform> target, Vec2 anchor, float seconds);
Tween Scroll(Ref<ScrollRect> target, Vec2 normalizedPosition, float seconds);

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Fade(Ref<Graphic> target, float alpha, float seconds);
Tween Fade(Ref<SpriteRenderer> target, float alpha, float seconds);
Tween Tint(Ref<Graphic> target, Color color, float seconds);

/// Ends the target's tweens without completing them.
void Kill(const Object& target);

}  // namespace tween
}  // namespace hx
