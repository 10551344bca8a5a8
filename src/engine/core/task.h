#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace hx {

/// What the waits of one coroutine know of it. The handle is null once the coroutine has ended.
struct CoroutineState {
    std::coroutine_handle<> handle;
    bool isStopped = false;
};

/// The duty to resume a suspended coroutine, held by whatever it waits for. Dropping it ends the coroutine, and with it
/// those that await it, so nothing waits for ever on something that is gone.
///
/// An awaiter takes one as the parameter of its await_suspend.
class Continuation {
public:
    template <class CoroutinePromise>
    Continuation(std::coroutine_handle<CoroutinePromise> handle) : _state(handle.promise().Coroutine()) {}
    Continuation(Continuation&&) noexcept = default;
    Continuation& operator=(Continuation&& other) noexcept;
    ~Continuation();

    /// Whether resuming would only end the coroutine.
    bool IsStopped() const { return !_state || !_state->handle || _state->isStopped; }
    void Resume();

private:
    std::shared_ptr<CoroutineState> _state;
};

/// Ends the coroutines that began to await something that was gone already. For the end of each frame.
void DestroyStrandedCoroutines();
/// Ends every coroutine that is still suspended. For the engine's shutdown.
void DestroySuspendedCoroutines();

namespace detail {

/// The part of a task's outcome that does not depend on its type.
class Completion {
public:
    Completion() = default;
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    /// Logs a failure that nobody awaited.
    ~Completion();

    bool IsDone() const { return _isDone; }
    void Await(Continuation waiter);
    void Fail(std::exception_ptr exception) { _exception = std::move(exception); }
    void Finish();
    /// The outcome will never come: ends the coroutines that wait for it.
    void Abandon();
    void RethrowFailure();

private:
    std::vector<Continuation> _waiters;
    std::exception_ptr _exception;
    bool _isDone = false;
    bool _isAbandoned = false;
    bool _isFailureSeen = false;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct Outcome : Completion {
    std::optional<Stored<T>> value;
};

/// Starts a coroutine at once, keeps its object in memory and publishes its end.
class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    const std::shared_ptr<CoroutineState>& Coroutine() const { return _coroutine; }

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { _completion->Fail(std::current_exception()); }

protected:
    PromiseBase(std::shared_ptr<Completion> completion, std::shared_ptr<const void> self);
    ~PromiseBase();

    const std::shared_ptr<Completion>& GetCompletion() const { return _completion; }

private:
    std::shared_ptr<const void> _self;
    std::shared_ptr<Completion> _completion;
    std::shared_ptr<CoroutineState> _coroutine;
    std::list<std::shared_ptr<CoroutineState>>::iterator _registration;
};

template <class T>
struct ReturningPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<Outcome<T>&>(*GetCompletion()).value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

}  // namespace detail

/// An eager coroutine, or the result of a Promise. It may be copied, awaited by many, or dropped: it runs on
/// regardless, and an exception that nobody awaits is logged.
///
/// A member coroutine keeps its object in memory, if a std::shared_ptr holds that. Take parameters by value.
template <class T = void>
class Task {
public:
    struct promise_type : detail::ReturningPromise<T> {
        promise_type() : promise_type(std::shared_ptr<const void>(), std::in_place) {}

        template <class Self, class... Args>
            requires requires(const Self& self) { self.weak_from_this(); }
        promise_type(const Self& self, const Args&... /*arguments*/)
            : promise_type(self.weak_from_this().lock(), std::in_place) {}

        Task get_return_object() {
            this->Coroutine()->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(std::static_pointer_cast<detail::Outcome<T>>(this->GetCompletion()));
        }

    private:
        promise_type(std::shared_ptr<const void> self, std::in_place_t /*tag*/)
            : detail::ReturningPromise<T>(std::make_shared<detail::Outcome<T>>(), std::move(self)) {}
    };

    /// A task that has already completed.
    Task()
        requires std::is_void_v<T>
    = default;

    bool IsDone() const { return !_outcome || _outcome->IsDone(); }

    /// The result of a task that is done. Rethrows its failure.
    T Result() const {
        if (_outcome) _outcome->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return _outcome->value.value();
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Continuation waiter) const { _outcome->Await(std::move(waiter)); }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class Promise;

    explicit Task(std::shared_ptr<detail::Outcome<T>> outcome) : _outcome(std::move(outcome)) {}

    std::shared_ptr<detail::Outcome<T>> _outcome;
};

/// A task that is completed by hand. Copies share one outcome, and only the first answer counts.
/// When the last copy goes unanswered, the coroutines that await it end.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(_source->outcome); }
    bool IsDone() const { return _source->outcome->IsDone(); }

    /// Those who wait go on inside this call.
    void Resolve(detail::Stored<T> value = {}) const {
        const auto outcome = _source->outcome;
        if (outcome->IsDone()) return;
        outcome->value.emplace(std::move(value));
        outcome->Finish();
    }

    void Fail(std::exception_ptr exception) const {
        const auto outcome = _source->outcome;
        if (outcome->IsDone()) return;
        outcome->Fail(std::move(exception));
        outcome->Finish();
    }

private:
    struct Source {
        ~Source() { outcome->Abandon(); }
        std::shared_ptr<detail::Outcome<T>> outcome = std::make_shared<detail::Outcome<T>>();
    };

    std::shared_ptr<Source> _source = std::make_shared<Source>();
};

/// Completes when all the tasks have, and then rethrows the first failure.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace hx
