/*
 * Fits the virtual screen into a surface at one uniform scale and converts points between the two.
 */
#include "engine/platform/letterbox.h"

#include <algorithm>

#include "engine/platform/virtual_screen.h"

namespace hx {

Letterbox::Letterbox(Int2 surfaceSize) : _screen(VirtualScreen::Size()) {
    const Vec2 fit = Vec2(surfaceSize) / _screen;
    // For a 1080 x 2160 screen on a 1080 x 1080 surface the smaller ratio is 0.5, so size is 540 x
    // 1080 and origin (270, 0). The minimum of 1 keeps ToScreen from dividing by zero.
    size = glm::max(Int2(glm::round(_screen * std::min(fit.x, fit.y))), 1);
    origin = (surfaceSize - size) / 2;
}

float Letterbox::Scale() const { return static_cast<float>(size.y) / _screen.y; }

Vec2 Letterbox::ToScreen(Vec2 surfacePoint) const { return (surfacePoint - Vec2(origin)) * _screen / Vec2(size); }

Vec2 Letterbox::ToSurface(Vec2 screenPoint) const { return Vec2(origin) + screenPoint * Vec2(size) / _screen; }

}  // namespace hx
