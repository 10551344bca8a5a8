/*
 * Ties the end of each coroutine to those that wait for it. A waiter lies as a Continuation in the
 * Completion it awaits: Finish moves the waiters out and resumes them, while Abandon drops them,
 * which destroys their frames. A destroyed frame abandons its own completion in turn, so the end
 * spreads along a chain of waiters.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"

namespace hx {
namespace {

/// Never destroyed, because statics may hold suspended coroutines.
std::list<std::shared_ptr<CoroutineState>>& LiveCoroutines() {
    static auto* coroutines = new std::list<std::shared_ptr<CoroutineState>>;
    return *coroutines;
}

std::vector<Continuation>& StrandedWaiters() {
    static auto* waiters = new std::vector<Continuation>;
    return *waiters;
}

void DestroyCoroutine(const std::shared_ptr<CoroutineState>& state) {
    // The handle is cleared before the frame goes, so code that runs during the destruction finds
    // the coroutine ended and does not destroy it twice.
    if (state && state->handle) std::exchange(state->handle, nullptr).destroy();
}

}  // namespace

Continuation& Continuation::operator=(Continuation&& other) noexcept {
    DestroyCoroutine(std::exchange(_state, std::move(other._state)));
    return *this;
}

Continuation::~Continuation() { DestroyCoroutine(_state); }

void Continuation::Resume() {
    // Read before the move, since an empty `_state` counts as stopped. The move also keeps this
    // object's destructor from ending a coroutine that has just been resumed and may be suspended
    // elsewhere.
    const bool isStopped = IsStopped();
    const std::shared_ptr<CoroutineState> state = std::move(_state);
    if (isStopped) {
        DestroyCoroutine(state);
    } else {
        state->handle.resume();
    }
}

void DestroyStrandedCoroutines() { std::exchange(StrandedWaiters(), {}).clear(); }

void DestroySuspendedCoroutines() {
    // In the loop below, each destroyed promise erases its own list node, so a copy of the pointer
    // is passed to outlive that node.
    DestroyStrandedCoroutines();
    while (!LiveCoroutines().empty()) DestroyCoroutine(std::shared_ptr(LiveCoroutines().back()));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr failure;
    for (const Task<>& task : tasks) {
        // Caught inside the loop so that the remaining tasks are still awaited. If the first and
        // third fail, the third is logged and the first rethrown.
        try {
            co_await task;
        } catch (...) {
            if (failure) Log::Exception("a task", std::current_exception());
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

namespace detail {

Completion::~Completion() {
    if (_exception && !_isFailureSeen) Log::Exception("a task", _exception);
}

void Completion::Await(Continuation waiter) {
    // The waiter is still in the middle of suspending, so it cannot be ended here.
    (_isAbandoned ? StrandedWaiters() : _waiters).push_back(std::move(waiter));
}

void Completion::Finish() {
    _isDone = !_isAbandoned;
    for (Continuation& waiter : std::exchange(_waiters, {})) waiter.Resume();
}

void Completion::Abandon() {
    // The usual path for a coroutine that ran to its end: `final_suspend` has called Finish before
    // the promise is destroyed.
    if (_isDone) return;
    _isAbandoned = true;
    const std::vector<Continuation> dropped = std::exchange(_waiters, {});
}

void Completion::RethrowFailure() {
    if (!_exception) return;
    _isFailureSeen = true;
    std::rethrow_exception(_exception);
}

PromiseBase::PromiseBase(std::shared_ptr<Completion> completion, std::shared_ptr<const void> self)
    : _self(std::move(self)),
      _completion(std::move(completion)),
      _coroutine(std::make_shared<CoroutineState>()),
      _registration(LiveCoroutines().insert(LiveCoroutines().end(), _coroutine)) {}

PromiseBase::~PromiseBase() {
    // Continuations may still share this state, and the null tells them that there is no frame
    // left to resume or destroy.
    _coroutine->handle = nullptr;
    LiveCoroutines().erase(_registration);
    _completion->Abandon();
}

std::suspend_never PromiseBase::final_suspend() noexcept {
    _completion->Finish();
    return {};
}

}  // namespace detail
}  // namespace hx
