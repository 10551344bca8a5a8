/*
 * Translates one SDL event at a time into engine events appended to the caller's list. Positions
 * are flipped and passed through the letterbox, keys and buttons are mapped to Key, and unknown
 * ones are dropped. The left mouse button acts both as a key and as a finger. The map of contacts
 * that are down is the only state kept between calls: a press adds to it, a move needs it and a
 * lift removes from it.
 */
#include "engine/platform/desktop/sdl_input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/platform/letterbox.h"

namespace hx {
namespace {

using Type = InputEvent::Type;

// SDL reserves this touch id for the mouse, so the pair cannot clash with a finger on a real
// device.
constexpr std::pair<int64_t, int64_t> MOUSE_CONTACT{SDL_MOUSE_TOUCHID, 0};

// Holds only while Key lists the letters, the digits 1 to 9 and F1 to F12 as unbroken runs in
// SDL's order. The scancode of D lies 3 past that of A, so it gives the third key after Key::A.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// By place on the keyboard rather than by letter, so that W, A, S and D stay together on every layout.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        // SDL places 0 after 9, so it lies outside the run that starts at Digit1.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        // Both Enter keys become one Key, so the engine cannot tell them apart.
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

Key KeyOfMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

// Key::None marks a key or button that the engine does not know, and yields no event.
void AddKey(bool isDown, Key key, std::vector<InputEvent>& events) {
    if (key != Key::None) events.push_back({.type = isDown ? Type::KeyDown : Type::KeyUp, .key = key});
}

/// The window counts from its top left.
Vec2 ScreenPoint(Vec2 windowPoint, Int2 windowSize) {
    // The letterbox is given a height counted from the bottom: in a window 720 high, a y of 100
    // becomes 620.
    return Letterbox(windowSize).ToScreen({windowPoint.x, static_cast<float>(windowSize.y) - windowPoint.y});
}

}  // namespace

void SdlInput::Translate(const SDL_Event& event, Int2 windowSize, std::vector<InputEvent>& events) {
    const auto addFinger = [&](Type type) {
        // SDL gives a finger's place as a share of the window, so 0.5 across a window 1280 wide is
        // 640, in the same units as the mouse.
        const Vec2 position = ScreenPoint(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(windowSize), windowSize);
        AddTouch(type, {event.tfinger.touchId, event.tfinger.fingerId}, position, events);
    };

    switch (event.type) {
        case SDL_QUIT: events.push_back({.type = Type::Quit}); break;
        case SDL_TEXTINPUT: events.push_back({.type = Type::Text, .text = event.text.text}); break;
        // The precise value keeps the fractions of a notch that smooth wheels and touchpads
        // report.
        case SDL_MOUSEWHEEL: events.push_back({.type = Type::Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: addFinger(Type::TouchDown); break;
        case SDL_FINGERMOTION: addFinger(Type::TouchMove); break;
        case SDL_FINGERUP: addFinger(Type::TouchUp); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(event, windowSize, events); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // While a key is held SDL keeps sending presses marked as repeats; leaving them out
            // gives one KeyDown for each press.
            if (!event.key.repeat) AddKey(event.type == SDL_KEYDOWN, KeyOf(event.key.keysym.scancode), events);
            break;
        case SDL_MOUSEMOTION: {
            const Vec2 position = ScreenPoint(Vec2(event.motion.x, event.motion.y), windowSize);
            // The pointer's move is reported whether or not a button is held. The touch move that
            // follows it is dropped by AddTouch unless the left button is down.
            events.push_back({.type = Type::MouseMove, .position = position});
            AddTouch(Type::TouchMove, MOUSE_CONTACT, position, events);
            break;
        }
        default: break;
    }
}

void SdlInput::TranslateMouseButton(const SDL_Event& event, Int2 windowSize, std::vector<InputEvent>& events) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = ScreenPoint(Vec2(event.button.x, event.button.y), windowSize);
        // The touch comes before the key event of the same click, and the key event is sent even
        // when AddTouch drops the touch.
        AddTouch(isDown ? Type::TouchDown : Type::TouchUp, MOUSE_CONTACT, position, events);
    }
    AddKey(isDown, KeyOfMouseButton(event.button.button), events);
}

void SdlInput::AddTouch(Type type, Contact contact, Vec2 position, std::vector<InputEvent>& events) {
    // One comparison covers both cases: a press must find its contact absent, while a move or a
    // lift must find it present.
    if (_fingers.contains(contact) == (type == Type::TouchDown)) return;
    if (type == Type::TouchDown) _fingers.emplace(contact, LowestFreeFinger());
    events.push_back({.type = type, .finger = _fingers.at(contact), .position = position});
    // Erased only after the event has read the finger's number, which is then free for the next
    // press.
    if (type == Type::TouchUp) _fingers.erase(contact);
}

// With fingers 0, 1 and 2 down, lifting 1 makes the next press 1 again, while 0 and 2 keep their
// numbers until they lift.
int SdlInput::LowestFreeFinger() const {
    int finger = 0;
    while (std::ranges::any_of(_fingers, [&](const auto& entry) { return entry.second == finger; })) ++finger;
    return finger;
}

}  // namespace hx
