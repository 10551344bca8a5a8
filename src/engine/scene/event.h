#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/signal.h"

namespace hx {

class GameObject;

/// A handler that a template names: one that a component of the target offers with Fields::Action.
struct EventBinding {
    void Describe(Fields& fields);

    /// Whether a component of the object offers the handler.
    bool IsOfferedBy(const GameObject& object) const;
    /// The handler gets the binding's argument, or else the event's.
    void Call(const std::string& eventArgument) const;

    std::string call;
    std::optional<std::string> argument;
    /// Left out of a template, it is the nearest object upwards that offers the handler.
    Ref<GameObject> target;
};

/// A signal to which templates can bind handlers too, as in `onClick: OnClose` or `onClick: {call: Pick, argument: 2}`.
template <class... Args>
class Event : public Signal<Args...> {
public:
    /// Calls the template's handlers, then the connected ones.
    void Raise(Args... arguments) const {
        for (const EventBinding& binding : std::vector(bindings)) binding.Call(FirstAsText(arguments...));
        Signal<Args...>::Raise(arguments...);
    }

    std::vector<EventBinding> bindings;

private:
    static std::string FirstAsText() { return {}; }

    template <class First, class... Rest>
    static std::string FirstAsText([[maybe_unused]] const First& first, const Rest&... /*rest*/) {
        if constexpr (std::is_same_v<First, bool>) {
            return first ? "true" : "false";
        } else if constexpr (std::is_constructible_v<FormatArgument, const First&>) {
            return ToText(first);
        } else {
            return {};
        }
    }
};

template <class... Args>
struct FieldTraits<Event<Args...>> final : FieldType {
    using Self = Event<Args...>;
    constexpr FieldTraits() : FieldType(FieldKind::List) {}
    size_t Size(const void* event) const override { return static_cast<const Self*>(event)->bindings.size(); }
    void Resize(void* event, size_t size) const override { static_cast<Self*>(event)->bindings.resize(size); }
    Field Item(void* event, size_t index) const override {
        return Field::Of(static_cast<Self*>(event)->bindings.at(index));
    }
};

}  // namespace hx
