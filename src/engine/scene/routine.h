#pragma once

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/waits.h"

namespace hx {

/// A coroutine of a Behaviour (its member, or a function that takes one first). It runs to its first wait inside the
/// call, and never goes on from a wait once it was stopped or its object deactivated or destroyed.
class Routine {
public:
    struct promise_type : detail::ReturningPromise<void> {
        template <class... Args>
        promise_type(Behaviour& owner, const Args&... /*arguments*/)
            : ReturningPromise(std::make_shared<detail::Completion>(), owner.shared_from_this()), _owner(owner) {}

        Routine get_return_object() {
            Coroutine()->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            _owner.Adopt(Coroutine());
            return {Coroutine(), GetCompletion()};
        }

        /// Logged at once, since a handle that is kept to stop the routine would hold the failure back.
        void unhandled_exception() {
            Log::Exception("a routine", std::current_exception());
            GetCompletion()->Abandon();
        }

    private:
        Behaviour& _owner;
    };

    /// No routine.
    Routine() = default;

    bool IsRunning() const { return _coroutine && _coroutine->handle && !_coroutine->isStopped; }
    void Stop() const {
        if (_coroutine) _coroutine->isStopped = true;
    }

    /// Whoever awaits a routine that is stopped, or fails, ends with it.
    bool await_ready() const { return !_completion || _completion->IsDone(); }
    void await_suspend(Continuation waiter) const { _completion->Await(std::move(waiter)); }
    void await_resume() const {}

private:
    Routine(std::shared_ptr<CoroutineState> coroutine, std::shared_ptr<detail::Completion> completion)
        : _coroutine(std::move(coroutine)), _completion(std::move(completion)) {}

    std::shared_ptr<CoroutineState> _coroutine;
    std::shared_ptr<detail::Completion> _completion;
};

}  // namespace hx
