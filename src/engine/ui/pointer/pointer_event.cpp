/*
 * Delivers pointer events to components through their handler interfaces. One switch pairs each
 * kind of event with its member function, and both searching and sending use it, so they agree on
 * the interface. The search climbs to the first object with an enabled handler; sending calls all
 * such handlers on one object. Locks matter only in sending: a locked object is still found, and
 * so keeps the event from those above it.
 */
#include "engine/ui/pointer/pointer_event.h"

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer/input_lock.h"

namespace hx {
namespace {

/// Calls `action` with the member function that takes this kind of event.
template <class Action>
bool WithHandlerMethod(PointerEvent kind, const Action& action) {
    switch (kind) {
        case PointerEvent::Down: return action(&IPointerDownHandler::OnPointerDown);
        case PointerEvent::Up: return action(&IPointerUpHandler::OnPointerUp);
        case PointerEvent::Click: return action(&IPointerClickHandler::OnPointerClick);
        case PointerEvent::Enter: return action(&IPointerEnterHandler::OnPointerEnter);
        case PointerEvent::Exit: return action(&IPointerExitHandler::OnPointerExit);
        case PointerEvent::Move: return action(&IPointerMoveHandler::OnPointerMove);
        // The four drag kinds share one interface, so an object found for Drag can take the others
        // too.
        case PointerEvent::PotentialDrag: return action(&IDragHandler::OnInitializePotentialDrag);
        case PointerEvent::BeginDrag: return action(&IDragHandler::OnBeginDrag);
        case PointerEvent::Drag: return action(&IDragHandler::OnDrag);
        case PointerEvent::EndDrag: return action(&IDragHandler::OnEndDrag);
        case PointerEvent::Drop: return action(&IDropHandler::OnDrop);
        case PointerEvent::Scroll: return action(&IScrollHandler::OnScroll);
    }
    return false;
}

template <class Handler>
using HandlerMethod = void (Handler::*)(const PointerEventData&);

template <class Handler>
std::vector<Ref<Handler>> EnabledHandlers(const GameObject& object) {
    std::vector<Ref<Handler>> handlers = object.GetComponents<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) {
        // A handler that is not a Behaviour has no switch to be off, so it stays in the list.
        const Ref<Behaviour> behaviour = handler.template As<Behaviour>();
        return behaviour && !behaviour->IsEnabled();
    });
    return handlers;
}

/// The others only tell of a pointer's whereabouts, or go on with a gesture. No drag begins under a lock.
bool HeedsInputLock(PointerEvent kind) {
    using enum PointerEvent;
    // If a lock shuts between press and release, Up still arrives, so a pressed component learns
    // of its release, but the click is swallowed.
    return kind == Down || kind == Click || kind == Drop || kind == Scroll;
}

}  // namespace

bool SendPointerEvent(GameObject& target, PointerEvent kind, const PointerEventData& event) {
    return WithHandlerMethod(kind, [&]<class Handler>(HandlerMethod<Handler> method) {
        // Collected before the first call, so handlers that add or remove components do not
        // disturb the loop.
        const std::vector<Ref<Handler>> handlers = EnabledHandlers<Handler>(target);
        // A swallowed event still reports that there was a handler.
        if (HeedsInputLock(kind) && IsInputLocked(target)) return !handlers.empty();
        for (const Ref<Handler>& handler : handlers) {
            // An earlier handler may have destroyed this one, which leaves its reference empty.
            if (handler) Guarded("a pointer handler", [&] { (*handler.*method)(event); });
        }
        return !handlers.empty();
    });
}

Ref<GameObject> FindPointerHandler(Ref<GameObject> start, PointerEvent kind) {
    for (Ref<Transform> node = start ? &start->GetTransform() : nullptr; node; node = node->Parent()) {
        const bool handles = WithHandlerMethod(kind, [&node]<class Handler>(HandlerMethod<Handler> /*method*/) {
            return !EnabledHandlers<Handler>(node->GetObject()).empty();
        });
        if (handles) return node->GetObject();
    }
    return {};
}

Ref<GameObject> BubblePointerEvent(Ref<GameObject> start, PointerEvent kind, const PointerEventData& event) {
    Ref<GameObject> handler = FindPointerHandler(std::move(start), kind);
    if (handler) SendPointerEvent(*handler, kind, event);
    return handler;
}

}  // namespace hx
