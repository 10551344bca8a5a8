/*
 * Keeps one channel of subscriptions per event type and delivers messages synchronously, in the
 * order of subscribing. Adding and removing raise the channel's version, by which `Deliver`
 * detects a change made by an observer. After `Dispose`, all three throw.
 */
#include "app/events/event_center.h"

#include "engine/core/error.h"

namespace hx {

void EventCenter::Dispose() {
    m_disposed = true;
    // Drops only the map's hold on the channels; a delivery in progress keeps its own and carries
    // on with it.
    m_notifiers.clear();
}

void EventCenter::Add(std::type_index type, Subscription subscription) {
    ThrowIfDisposed();
    std::shared_ptr<Channel>& channel = m_notifiers[type];
    if (!channel) channel = std::make_shared<Channel>();
    // Ended subscriptions are swept out when another is added for the same type; until then,
    // delivery skips them.
    std::erase_if(channel->subscriptions, [](const Subscription& old) { return old.HasEnded(); });
    channel->subscriptions.push_back(std::move(subscription));
    ++channel->version;
}

void EventCenter::Remove(std::type_index type, const void* target) {
    ThrowIfDisposed();
    const auto found = m_notifiers.find(type);
    if (found == m_notifiers.end()) return;
    Channel& channel = *found->second;
    const auto isTargets = [target](const Subscription& subscription) { return subscription.target == target; };
    // Removing a target that has no subscription leaves the version alone, so doing it during a
    // delivery does not throw.
    if (std::erase_if(channel.subscriptions, isTargets) > 0) ++channel.version;
}

void EventCenter::Deliver(std::type_index type, const void* message) {
    ThrowIfDisposed();
    const auto found = m_notifiers.find(type);
    if (found == m_notifiers.end()) return;

    // The channel and the running observer are held here, because an observer may unsubscribe or end the bus.
    const std::shared_ptr<const Channel> channel = found->second;
    const unsigned version = channel->version;
    for (size_t index = 0; index < channel->subscriptions.size(); ++index) {
        const Subscription subscription = channel->subscriptions[index];
        if (subscription.HasEnded()) continue;
        subscription.deliver(message);
        // The observer that made the change has already run; those after it do not get the
        // message. Changes to other event types pass unnoticed, as each channel has its own
        // version.
        if (channel->version != version) throw Error("EventCenter: subscriptions were modified during a Publish.");
    }
}

void EventCenter::ThrowIfDisposed() const {
    if (m_disposed) throw Error("Cannot access a disposed object. Object name: '{0}'.", "EventCenter");
}

}  // namespace hx
