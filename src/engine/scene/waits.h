#pragma once

#include <functional>

#include "engine/core/task.h"

namespace hx {

/// What the waits below return, for co_await. A task goes on after any of them even if its object has died meanwhile.
struct [[nodiscard]] Waiting {
    bool await_ready() const { return isOverAlready; }
    void await_suspend(Continuation waiter);
    void await_resume() const {}

    /// Asked once a frame, from the next frame on. Empty means at the first chance.
    std::function<bool()> isOver;
    bool isOverAlready = false;
    bool isForFrameEnd = false;
};

Waiting NextFrame();
/// After the late hooks, before the frame is drawn.
Waiting EndOfFrame();
/// Scaled seconds; at least until the next frame.
Waiting Wait(float seconds);
/// Real seconds; goes on inline when there are none to wait.
Waiting WaitRealtime(float seconds);
/// Goes on inline when the condition already holds. If the condition throws, that is logged and the coroutine ends.
Waiting WaitUntil(std::function<bool()> condition);

}  // namespace hx
