/*
 * Parks coroutines that co_await a Waiting and resumes them from the engine's frame phases. The
 * functions below only fill in a Waiting; unless it is over already, await_suspend hands it to the
 * WaitList service. That keeps two lists: frame-end waiters are all resumed in the EndOfFrame
 * phase, while the others are polled in the Waits phase and stay listed until their condition
 * holds.
 */
#include "engine/scene/waits.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

/// Frame times are floats, so sixty of them fall just short of a second.
constexpr double TIME_TOLERANCE = 1e-5;

/// Resumes waiting coroutines, in the order in which they began to wait.
class WaitList final : public EngineService {
public:
    void Add(Waiting wait, Continuation waiter) {
        if (wait.isForFrameEnd) {
            _untilFrameEnd.push_back(std::move(waiter));
        } else {
            _entries.push_back({std::move(wait.isOver), std::move(waiter), Time::Frame()});
        }
    }

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Waits) ResumeThoseOver();
        if (phase != FramePhase::EndOfFrame) return;
        // The list is emptied before the loop, so a coroutine that waits for a frame end again
        // joins the new list and goes on in the next frame.
        for (Continuation& waiter : std::exchange(_untilFrameEnd, {})) waiter.Resume();
    }

private:
    struct Entry {
        std::function<bool()> isOver;
        Continuation waiter;
        int64_t firstFrame;
    };

    void ResumeThoseOver() {
        std::vector<Entry> stillWaiting;
        for (Entry& entry : std::exchange(_entries, {})) {
            if (entry.waiter.IsStopped()) continue;
            bool isOver = false;
            // The frame test comes first: a wait begun in frame 10 is not asked before frame 11,
            // even if it was added before this phase.
            const auto ask = [&] { isOver = entry.firstFrame < Time::Frame() && (!entry.isOver || entry.isOver()); };
            if (!Guarded("the condition of a wait", ask)) continue;
            if (isOver) {
                entry.waiter.Resume();
            } else {
                stillWaiting.push_back(std::move(entry));
            }
        }
        // Coroutines resumed above may have added new waits to _entries; the older ones go in
        // front to keep the order.
        _entries.insert(_entries.begin(), std::move_iterator(stillWaiting.begin()),
                        std::move_iterator(stillWaiting.end()));
    }

    std::vector<Entry> _entries;
    std::vector<Continuation> _untilFrameEnd;
};

}  // namespace

void Waiting::await_suspend(Continuation waiter) {
    Engine::Service<WaitList>().Add(std::move(*this), std::move(waiter));
}

Waiting NextFrame() { return {}; }

Waiting EndOfFrame() { return {.isForFrameEnd = true}; }

Waiting Wait(float seconds) {
    // Written as a negated "less than" so that a NaN duration ends the wait instead of hanging it.
    return {.isOver = [end = Time::Now() + seconds - TIME_TOLERANCE] { return !(Time::Now() < end); }};
}

Waiting WaitRealtime(float seconds) {
    return {.isOver = [end = Time::RealNow() + seconds - TIME_TOLERANCE] { return Time::RealNow() >= end; },
            .isOverAlready = !(seconds > 0)};
}

Waiting WaitUntil(std::function<bool()> condition) {
    const bool holds = condition();
    return {.isOver = std::move(condition), .isOverAlready = holds};
}

}  // namespace hx
