#pragma once

#include <string>
#include <vector>

#include "engine/platform/input_event.h"

namespace hx {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. It is Began for one frame and Ended for another, however quick the tap.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// Since the last frame.
    Vec2 deltaPosition{};
};

enum class InputAxis {
    /// A and D, or the left and right arrows: -1, 0 or 1.
    Horizontal,
    Vertical,
    /// A tenth for each notch of this frame.
    MouseScrollWheel,
};

/// The player's input as it stands in this frame. Positions are screen pixels from the bottom left corner.
class Input {
public:
    /// In the order of their arrival. The held left mouse button is finger 0.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Throws when there is no such touch.
    static const Touch& GetTouch(int index);

    /// Where the mouse, or finger 0, was last seen.
    static Vec2 MousePosition();
    static float WheelNotches();
    static float GetAxis(InputAxis axis);

    static bool GetKey(Key key);
    /// Whether the key went down in this frame.
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// What was typed in this frame, as UTF-8.
    static const std::string& TypedText();
};

}  // namespace hx
