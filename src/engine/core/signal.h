#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace hx {

namespace detail {

struct Slot {
    bool IsLive() const { return isConnected && IsSubscriberThere(); }
    bool IsSubscriberThere() const { return !isEnded && (!hasOwner || owner); }

    bool isConnected = true;
    /// The subscriber is gone, so not even a raise under way may call it.
    bool isEnded = false;
    bool hasOwner = false;
    Ref<const Object> owner;
};

}  // namespace detail

/// A subscription that ends when this value is destroyed or overwritten.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        End();
        _slot = std::move(other._slot);
        return *this;
    }
    ~Connection() { End(); }

    void Disconnect() {
        if (const auto slot = std::exchange(_slot, {}).lock()) slot->isConnected = false;
    }

private:
    void End() {
        const auto slot = std::exchange(_slot, {}).lock();
        if (!slot) return;
        slot->isConnected = false;
        slot->isEnded = true;
    }

    std::weak_ptr<detail::Slot> _slot;
};

/// A notification with any number of handlers, called in the order of their connection.
/// A copy of a signal has no handlers, so records that hold one can be copied.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal& /*other*/) {}
    Signal& operator=(const Signal& /*other*/) { return *this; }
    ~Signal() = default;

    /// The handler is called until its owner is destroyed or disconnected.
    void Connect(const Object& owner, Handler handler) {
        detail::Slot& slot = *Add(std::move(handler));
        slot.hasOwner = true;
        slot.owner = &owner;
    }

    /// Connects a member function of the owner, which may take the signal's arguments or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Connect(Owner& owner, Method method) {
        Connect(owner, Handler([&owner, method]([[maybe_unused]] Args... arguments) {
                    if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
                        (owner.*method)(arguments...);
                    } else {
                        (owner.*method)();
                    }
                }));
    }

    /// For subscribers that are no Object: the handler is called while the result lives.
    Connection Connect(Handler handler) { return Connection(Add(std::move(handler))); }

    /// Ends every subscription of the owner.
    void Disconnect(const Object& owner) {
        for (const auto& slot : _slots) {
            if (slot->owner.Get() == &owner) slot->isConnected = false;
        }
    }

    void DisconnectAll() {
        for (const auto& slot : std::exchange(_slots, {})) slot->isConnected = false;
    }

    size_t HandlerCount() const {
        return std::ranges::count_if(_slots, [](const auto& slot) { return slot->IsLive(); });
    }
    bool HasHandlers() const { return HandlerCount() > 0; }

    /// Handlers connected meanwhile wait for the next time. An exception is logged and stops no other handler.
    void Raise(Args... arguments) const {
        const auto slots = _slots;  // a handler may change the list, or destroy the signal
        for (const auto& slot : slots) {
            if (slot->IsLive()) Guarded("an event handler", [&] { slot->handler(arguments...); });
        }
    }

    /// For values that views follow: calls the handlers connected when it begins, even one disconnected meanwhile,
    /// as long as its subscriber is still there. An exception leaves at once, and the handlers after it miss this
    /// raise.
    void RaiseUnguarded(Args... arguments) const {
        std::vector<std::shared_ptr<HandlerSlot>> slots;
        std::ranges::copy_if(_slots, std::back_inserter(slots), [](const auto& slot) { return slot->IsLive(); });
        for (const auto& slot : slots) {
            if (slot->IsSubscriberThere()) slot->handler(arguments...);
        }
    }

private:
    struct HandlerSlot : detail::Slot {
        Handler handler;
    };

    const std::shared_ptr<HandlerSlot>& Add(Handler handler) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
        _slots.push_back(std::make_shared<HandlerSlot>());
        _slots.back()->handler = std::move(handler);
        return _slots.back();
    }

    std::vector<std::shared_ptr<HandlerSlot>> _slots;
};

}  // namespace hx
