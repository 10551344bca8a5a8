/*
 * Looks up a binding's handler by name each time it is needed, by letting the target's components
 * describe themselves to a finder that takes actions and ignores plain fields. No handler is kept
 * between calls.
 */
#include "engine/scene/event.h"

#include "engine/scene/game_object.h"

namespace hx {
namespace {

class ActionFinder final : public Fields {
public:
    static Handler Find(const GameObject& object, std::string_view name) {
        ActionFinder finder;
        finder._name = name;
        for (const auto& component : object.Components()) {
            // The first component that offers the name wins, and those after it are not asked.
            if (!finder._handler) component->Describe(finder);
        }
        return std::move(finder._handler);
    }

private:
    void Visit(std::string_view /*name*/, Field /*field*/) override {}
    std::string_view WantedAction() const override { return _name; }
    void TakeAction(Handler handler) override { _handler = std::move(handler); }

    std::string_view _name;
    Handler _handler;
};

}  // namespace

void EventBinding::Describe(Fields& fields) { fields("call", call)("argument", argument)("target", target); }

bool EventBinding::IsOfferedBy(const GameObject& object) const { return ActionFinder::Find(object, call) != nullptr; }

void EventBinding::Call(const std::string& eventArgument) const {
    if (!target) return;
    // If no component offers the name, the call passes without effect.
    const Fields::Handler handler = ActionFinder::Find(*target, call);
    // A binding with argument 2 passes "2" whatever the event gave. An argument that is set but
    // empty also takes precedence.
    if (handler) Guarded(call, [&] { handler(argument.value_or(eventArgument)); });
}

}  // namespace hx
