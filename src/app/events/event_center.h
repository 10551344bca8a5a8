#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"

namespace hx {

/// A publish/subscribe bus keyed by the exact type of the message. Observers are called in the order they subscribed.
/// Every call but `Dispose` throws once the bus is disposed.
class EventCenter {
public:
    /// `target` is the owner, usually `this`. When it is an `Object`, the subscription ends with it.
    template <class T, class Target>
    void Subscribe(Target* target, std::type_identity_t<std::function<void(T)>> observer) {
        Subscription subscription;
        subscription.target = Identity(target);
        subscription.deliver = [observer = std::move(observer)](const void* message) {
            observer(*static_cast<const T*>(message));
        };
        if constexpr (std::is_base_of_v<Object, Target>) {
            subscription.isAlive = [owner = Ref<Target>(target)] { return static_cast<bool>(owner); };
        }
        Add(typeid(T), std::move(subscription));
    }

    /// Removes every observer of `T` that `target` subscribed.
    template <class T, class Target>
    void UnSubscribe(Target* target) {
        Remove(typeid(T), Identity(target));
    }

    /// Gives each observer its own copy of `message`. Throws when an observer changes the subscriptions of `T`, and
    /// passes on what an observer throws; either way the remaining observers are not called.
    template <class T>
    void Publish(const T& message) {
        Deliver(typeid(T), &message);
    }

    void Dispose();

private:
    struct Subscription {
        const void* target = nullptr;
        std::function<bool()> isAlive;
        std::function<void(const void*)> deliver;

        bool HasEnded() const { return isAlive && !isAlive(); }
    };

    struct Channel {
        std::vector<Subscription> subscriptions;
        /// Counts changes, so that a delivery can tell that its list moved under it.
        unsigned version = 0;
    };

    /// The same address whichever base class the target is seen as.
    template <class Target>
    static const void* Identity(Target* target) {
        if constexpr (std::is_polymorphic_v<Target>) {
            return dynamic_cast<const void*>(target);
        } else {
            return target;
        }
    }

    void Add(std::type_index type, Subscription subscription);
    void Remove(std::type_index type, const void* target);
    void Deliver(std::type_index type, const void* message);
    void ThrowIfDisposed() const;

    std::map<std::type_index, std::shared_ptr<Channel>> m_notifiers;
    bool m_disposed = false;
};

}  // namespace hx
