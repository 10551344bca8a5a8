#pragma once

#include <optional>
#include <string>

#include "engine/platform/offscreen_surface.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace hx {

/// An engine test that can look at the pixels of a frame, drawn off screen at half size.
class DrawingTest : public EngineTest {
protected:
    /// Draws the scene as it stands. Returns the number of draw calls.
    int DrawFrame();
    /// The colour of the last frame drawn at a point of the virtual screen.
    Color PixelAt(Vec2 screenPoint) const;

    /// Puts a sprite into the package, under a name as content would write it.
    static void AddSprite(const std::string& name, const Image32& image, const SpriteLayout& layout);

    /// May be changed before the first frame is drawn.
    Int2 surfaceSize{SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2};
    Image32 frame;

private:
    std::optional<OffscreenSurface> _surface;
};

/// Matches a colour whose red, green and blue are each within 0.02 of these.
testing::Matcher<Color> LooksLike(float red, float green, float blue);

}  // namespace hx
