#pragma once

#include <string>

#include "engine/ui/rect_transform.h"
#include "support/drawing_test.h"

namespace hx {

/// Puts the game's fonts in the package, so that labels measure and draw as in the game.
void AddGameFonts();

/// A test with a canvas, the game's fonts, and fingers.
class WidgetTest : public DrawingTest {
protected:
    WidgetTest();

    /// Makes the widgets that a template describes, on the canvas, and lets them run one frame.
    Ref<GameObject> Show(const std::string& yaml);

    /// The component on the object of that name, anywhere on the canvas.
    template <class T = RectTransform>
    T& Find(std::string_view name) const {
        return *canvas->GetTransform().FindDescendant(name)->GetObject().GetComponent<T>();
    }
    Rect RectOnScreen(std::string_view name) const { return Find(name).ScreenRect(); }
    Vec2 CenterOf(std::string_view name) const { return RectOnScreen(name).Center(); }

    // Each of these runs at least one frame.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    void Tap(Vec2 point);
    /// Presses, and moves in ten even steps, without letting go.
    void Pull(Vec2 from, Vec2 to, int finger = 0);

    Ref<GameObject> canvas;

private:
    void SendTouch(InputEvent::Type type, Vec2 point, int finger);
};

/// Matches a rectangle to a hundredth of a pixel.
testing::Matcher<Rect> IsRect(float x, float y, float width, float height);

}  // namespace hx
