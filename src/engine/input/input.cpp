/*
 * Folds the engine's queued input events into one state per frame, which the static `Input`
 * queries read. At the Input phase the touches are aged, the per-frame fields are cleared, and
 * events put off from the last frame are applied before the new ones. A finger's events that
 * follow its beginning or end within a frame wait for the next, so that each of these phases can
 * be seen for a whole frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>

#include "engine/core/error.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

constexpr float AXIS_PER_NOTCH = 0.1f;

using Type = InputEvent::Type;
using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

/// Folds the platform's events into the state of one frame.
class InputState final : public EngineService {
public:
    // Takes in the current frame's events at once, so the state is filled before its first Input
    // phase.
    InputState() { BeginFrame(); }

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) BeginFrame();
    }

    std::vector<Touch> touches;
    Vec2 mouse{};
    float wheel = 0;
    KeySet held;
    KeySet pressed;
    KeySet released;
    std::string typed;

private:
    void BeginFrame() {
        // Must come before the loop below, which would turn ended touches into stationary ones.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
        wheel = 0;
        pressed.reset();
        released.reset();
        typed.clear();

        // The list is emptied before the walk, as `Apply` may put events off again. A down, up and
        // down of one finger in a single frame show as Began, Ended and Began over three frames.
        for (const InputEvent& event : std::exchange(_postponed, {})) Apply(event);
        for (const InputEvent& event : Engine::Current().InputEvents()) Apply(event);
    }

    void Apply(const InputEvent& event) {
        const auto key = static_cast<size_t>(event.key);
        switch (event.type) {
            case Type::TouchDown:
            case Type::TouchMove:
            case Type::TouchUp: ApplyTouch(event); break;
            case Type::MouseMove: mouse = event.position; break;
            // A key that goes down and up within one frame ends up in both `pressed` and
            // `released`, but not in `held`.
            case Type::KeyDown: held.set(key), pressed.set(key); break;
            case Type::KeyUp: held.reset(key), released.set(key); break;
            case Type::Wheel: wheel += event.wheel; break;
            case Type::Text: typed += event.text; break;
            case Type::Quit: break;
        }
    }

    void ApplyTouch(const InputEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::fingerId);
        const bool isKnown = touch != touches.end();
        if (isKnown && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) {
            _postponed.push_back(event);
            return;
        }
        if (event.finger == 0) mouse = event.position;
        if (!isKnown) {
            if (event.type == Type::TouchDown) touches.push_back({event.finger, TouchPhase::Began, event.position});
            return;
        }
        // Adds up over the frame: moves from x 10 to 12 to 15 leave a delta of 5.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        if (touch->deltaPosition != Vec2(0)) touch->phase = TouchPhase::Moved;
        // Comes last, so that a finger that moved as it lifted is Ended, not Moved.
        if (event.type == Type::TouchUp) touch->phase = TouchPhase::Ended;
    }

    /// What a finger did after it began or ended in this frame.
    std::vector<InputEvent> _postponed;
};

InputState& State() { return Engine::Service<InputState>(); }

float Either(Key letter, Key arrow) { return Input::GetKey(letter) || Input::GetKey(arrow) ? 1 : 0; }

}  // namespace

// Refers to the live list, which the next Input phase changes.
const std::vector<Touch>& Input::Touches() { return State().touches; }
const Touch& Input::GetTouch(int index) { return At(State().touches, index); }
Vec2 Input::MousePosition() { return State().mouse; }
float Input::WheelNotches() { return State().wheel; }

float Input::GetAxis(InputAxis axis) {
    switch (axis) {
        case InputAxis::Horizontal: return Either(Key::D, Key::Right) - Either(Key::A, Key::Left);
        case InputAxis::Vertical: return Either(Key::W, Key::Up) - Either(Key::S, Key::Down);
        case InputAxis::MouseScrollWheel: return WheelNotches() * AXIS_PER_NOTCH;
    }
    return 0;
}

bool Input::GetKey(Key key) { return State().held.test(static_cast<size_t>(key)); }
bool Input::GetKeyDown(Key key) { return State().pressed.test(static_cast<size_t>(key)); }
bool Input::GetKeyUp(Key key) { return State().released.test(static_cast<size_t>(key)); }
const std::string& Input::TypedText() { return State().typed; }

}  // namespace hx
