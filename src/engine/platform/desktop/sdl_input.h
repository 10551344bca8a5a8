#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/platform/input_event.h"

union SDL_Event;

namespace hx {

/// Turns SDL's events into the engine's. Each finger, and the held left mouse button, takes the lowest free number.
class SdlInput {
public:
    /// Appends what the event means, which may be nothing or several things.
    void Translate(const SDL_Event& event, Int2 windowSize, std::vector<InputEvent>& events);

private:
    /// A touch device and one of its fingers.
    using Contact = std::pair<int64_t, int64_t>;

    void TranslateMouseButton(const SDL_Event& event, Int2 windowSize, std::vector<InputEvent>& events);
    /// Leaves out a move or a lift of a contact that is not down, and a second press of one that is.
    void AddTouch(InputEvent::Type type, Contact contact, Vec2 position, std::vector<InputEvent>& events);
    int LowestFreeFinger() const;

    std::map<Contact, int> _fingers;
};

}  // namespace hx
