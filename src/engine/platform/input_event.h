#pragma once

#include <string>

#include "engine/core/math.h"

namespace hx {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End,
    Space, Return, Escape, Backspace, Delete, Tab, BackQuote,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    Count,
};
// clang-format on

/// One thing that the player did. Positions are pixels of the virtual screen, from its bottom left corner.
struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, MouseMove, KeyDown, KeyUp, Wheel, Text, Quit };

    Type type = Type::MouseMove;
    /// The held left mouse button is finger 0, and also the key MouseLeft.
    int finger = 0;
    Vec2 position{};
    Key key = Key::None;
    /// Notches; positive is away from the player.
    float wheel = 0;
    std::string text;
};

}  // namespace hx
