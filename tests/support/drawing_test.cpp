/*
 * Draws frames into an offscreen surface and reads the pixels back for tests. DrawFrame has to run
 * before PixelAt, which samples the last captured frame.
 */
#include "support/drawing_test.h"

#include "engine/assets/package.h"
#include "engine/platform/letterbox.h"
#include "engine/render/render_system.h"

namespace hx {

int DrawingTest::DrawFrame() {
    if (!_surface) _surface.emplace(surfaceSize);
    RenderSystem::Instance().pixelScale = _surface->PixelScale();
    const DrawList& list = RenderSystem::Instance().BuildFrame();
    _surface->Show(list);
    frame = _surface->Capture();
    return list.DrawCalls();
}

Color DrawingTest::PixelAt(Vec2 screenPoint) const {
    // Points beyond the frame clamp to the nearest edge pixel: with a frame 100 wide, x = 100
    // reads column 99.
    const Int2 at = glm::clamp(Int2(Letterbox(frame.size).ToSurface(screenPoint)), Int2(0), frame.size - 1);
    // Rows are flipped, so y = 0 on the surface reads row size.y - 1 of the capture.
    const uint8_t* pixel = frame.Pixel(at.x, frame.size.y - 1 - at.y);
    const Vec3 color = Vec3(pixel[0], pixel[1], pixel[2]) / float{UINT8_MAX};
    return {color.x, color.y, color.z, 1};
}

void DrawingTest::AddSprite(const std::string& name, const Image32& image, const SpriteLayout& layout) {
    Package::Default().Add(Format("{0}{1}{2}", PACKAGE_ROOT, name, Sprite::EXTENSION), Sprite::KIND,
                           Sprite(layout, image).Encode());
}

testing::Matcher<Color> LooksLike(float red, float green, float blue) {
    constexpr float TOLERANCE = 0.02f;
    const auto channels = [](const Color& color) { return std::vector{color.r, color.g, color.b}; };
    return testing::ResultOf(channels, testing::Pointwise(testing::FloatNear(TOLERANCE), {red, green, blue}));
}

}  // namespace hx
