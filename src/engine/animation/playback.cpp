/*
 * Turns elapsed seconds into a loop and an eased progress within it, which a value applies and a
 * sequence passes on to its parts. Advance steps the clock through Seek, which begins the playback
 * once the delay is over, finishes each loop crossed going forward, and shows the new moment.
 * Callbacks may pause, move or kill the playback, so its state is checked again after them.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace hx::detail {
namespace {

/// Frame times that add up to a hair less than a duration must not cost one more frame.
constexpr double ROUNDING_SECONDS = 1e-5;

// Takes a copy, so a callback that replaces its own member does not destroy the function being
// run.
void Call(std::function<void()> callback) {
    if (callback) Guarded("a tween's callback", callback);
}

}  // namespace

double Playback::TotalSeconds() const {
    if (LoopSeconds() <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(LoopSeconds()) * std::max(loops, 1);
}

void Playback::Advance(float seconds) {
    Seek(_elapsed + (isBackwards ? -seconds : seconds));
    if (!HasArrived()) return;
    isPlaying = false;
    if (autoKill && !isBackwards) return Kill();
    ReleaseWaiters();
}

void Playback::Seek(double elapsed) {
    if (!IsActive()) return;
    if (!_hasBegun) {
        _elapsed = std::max(elapsed, 0.0);
        if (_elapsed < delay) return;
        // Must come before the length is used, as a tween based on speed learns its length here.
        Begin();
        _hasBegun = true;
    }

    // Seek(0) is the start even when the length is zero.
    const bool isAtEnd = elapsed > 0 && elapsed + ROUNDING_SECONDS >= TotalSeconds();
    _elapsed = isAtEnd ? TotalSeconds() : std::max(elapsed, 0.0);
    const double loopsRun = LoopSeconds() > 0 ? std::max(_elapsed - delay, 0.0) / LoopSeconds() : 0;
    const int lastLoop = LoopSeconds() > 0 ? std::max(loops, 1) - 1 : 0;
    // At the end of three loops loopsRun is 3, but the loop to show is number 2, at progress 1.
    const int loop = isAtEnd ? lastLoop : FloorToInt(loopsRun);
    while (_loop < loop) {
        if (!FinishLoop()) return;
    }
    _loop = loop;
    ShowLoop(isAtEnd ? 1 : static_cast<float>(loopsRun - loop));

    // Standing at the end completes only once; seeking back from it arms the callbacks again.
    const bool wasComplete = std::exchange(_isComplete, isAtEnd);
    if (!isAtEnd || wasComplete) return;
    if (IsActive()) Call(onStepComplete);
    if (IsActive()) Call(onComplete);
}

/// Returns false when the callback has paused, moved or ended the playback.
bool Playback::FinishLoop() {
    ShowLoop(1);
    const int next = ++_loop;
    if (loopType == LoopType::Restart) Wrap();
    if (IsActive()) Call(onStepComplete);
    return IsActive() && isPlaying && _loop == next;
}

void Playback::ShowLoop(float progress) {
    // Odd loops run back: progress 0.25 shows the moment at 0.75.
    const bool isReturning = loopType == LoopType::Yoyo && _loop % 2 == 1;
    Show(Eased(ease, isReturning ? 1 - progress : progress));
}

void Playback::Kill() {
    _isKilled = true;
    ReleaseWaiters();
}

void Playback::ReleaseWaiters() {
    // The list is emptied first, so a waiter that awaits again while resuming joins a new one.
    for (Continuation& waiter : std::exchange(_waiters, {})) waiter.Resume();
}

void ValuePlayback::Begin() {
    tween::Change change = _begin();
    _apply = std::move(change.apply);
    // Until now _seconds held the speed: a distance of 10 at 5 per second takes 2 seconds.
    if (isSpeedBased && _seconds > 0) _seconds = change.distance / _seconds;
}

void SequencePlayback::Append(std::shared_ptr<Playback> part) {
    _lastStart = _seconds;
    Join(std::move(part));
}

void SequencePlayback::Join(std::shared_ptr<Playback> part) {
    if (part->loops < 0 || part->isSpeedBased) throw Error("A tween in a sequence needs a known length");
    part->isNested = true;
    _seconds = std::max(_seconds, _lastStart + static_cast<float>(part->TotalSeconds()));
    _steps.push_back({_lastStart, std::move(part)});
}

void SequencePlayback::AppendInterval(float seconds) {
    // A part joined after an interval starts together with it, not after it.
    _lastStart = _seconds;
    _seconds += seconds;
}

void SequencePlayback::Show(float progress) {
    const double now = static_cast<double>(progress) * _seconds;
    // Last first, so where parts change the same value, the earliest one's start is what remains.
    for (size_t i = _steps.size(); i-- > 0;) {
        if (_steps[i].start <= now || !_steps[i].isReached) continue;
        _steps[i].isReached = _steps[i].isPassed = false;
        _steps[i].part->Seek(0);
    }
    // By index: a callback may append to the sequence.
    for (size_t i = 0; i < _steps.size() && IsActive(); ++i) {
        // The margin makes local positive at the part's very start, so a part of zero length is
        // reached and completed there.
        const double local = now - _steps[i].start + ROUNDING_SECONDS;
        const bool isPassed = local >= _steps[i].part->TotalSeconds();
        if (local <= 0 || (isPassed && _steps[i].isPassed)) continue;
        _steps[i].isReached = true;
        _steps[i].isPassed = isPassed;
        _steps[i].part->Seek(local);
    }
}

void SequencePlayback::Wrap() {
    for (size_t i = _steps.size(); i-- > 0;) {
        _steps[i].isReached = _steps[i].isPassed = false;
        _steps[i].part->Seek(0);
    }
}

}  // namespace hx::detail
