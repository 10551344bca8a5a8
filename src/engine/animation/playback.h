#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace hx::detail {

/// The clock behind a Tween handle: its delay, loops, direction and callbacks. Subclasses show the moments.
class Playback {
public:
    explicit Playback(const Object& target) : target(&target) {}
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    virtual ~Playback() = default;

    bool IsActive() const { return !_isKilled && target; }
    /// Whether it stands at the end that it was heading for.
    bool HasArrived() const { return isBackwards ? _elapsed <= 0 : _isComplete; }
    /// With the delay and all loops; infinite when it loops for ever.
    double TotalSeconds() const;

    void Advance(float seconds);
    /// Moves to a moment counted from the start of the delay, making the callbacks that lie on the way forward.
    void Seek(double elapsed);
    void Kill();
    void Await(Continuation waiter) { _waiters.push_back(std::move(waiter)); }

    const Ref<const Object> target;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    bool isSpeedBased = false;
    bool autoKill = true;
    bool isPlaying = true;
    bool isBackwards = false;
    /// Whether a sequence drives it instead of the frame.
    bool isNested = false;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;

protected:
    virtual float LoopSeconds() const = 0;
    /// Called once, before the first moment is shown.
    virtual void Begin() {}
    virtual void Show(float progress) = 0;
    /// Called between two loops that both run from the start.
    virtual void Wrap() {}

private:
    void ShowLoop(float progress);
    bool FinishLoop();
    void ReleaseWaiters();

    double _elapsed = 0;
    int _loop = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isKilled = false;
    std::vector<Continuation> _waiters;
};

/// Changes one value.
class ValuePlayback final : public Playback {
public:
    ValuePlayback(const Object& target, float seconds, std::function<tween::Change()> begin)
        : Playback(target), _seconds(seconds), _begin(std::move(begin)) {}

private:
    float LoopSeconds() const override { return _seconds; }
    void Begin() override;
    void Show(float progress) override { _apply(progress); }

    float _seconds;
    std::function<tween::Change()> _begin;
    std::function<void(float)> _apply;
};

/// Drives other playbacks, each from its own moment.
class SequencePlayback final : public Playback {
public:
    explicit SequencePlayback(const Object& owner) : Playback(owner) { ease = Ease::Linear; }

    void Append(std::shared_ptr<Playback> part);
    void Join(std::shared_ptr<Playback> part);
    void AppendInterval(float seconds);

private:
    struct Step {
        float start = 0;
        std::shared_ptr<Playback> part;
        bool isReached = false;
        bool isPassed = false;
    };

    float LoopSeconds() const override { return _seconds; }
    void Show(float progress) override;
    void Wrap() override;

    std::vector<Step> _steps;
    float _lastStart = 0;
    float _seconds = 0;
};

}  // namespace hx::detail
