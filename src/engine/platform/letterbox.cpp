#include "engine/platform/letterbox.h"

#include <algorithm>

#include "engine/platform/platform.h"

namespace hx {
namespace {

const Vec2 SCREEN_SIZE(SCREEN_WIDTH, SCREEN_HEIGHT);

}  // namespace

Letterbox::Letterbox(Int2 surfaceSize) {
    const Vec2 fit = Vec2(surfaceSize) / SCREEN_SIZE;
    size = glm::max(Int2(glm::round(SCREEN_SIZE * std::min(fit.x, fit.y))), 1);
    origin = (surfaceSize - size) / 2;
}

float Letterbox::Scale() const { return static_cast<float>(size.y) / SCREEN_SIZE.y; }

Vec2 Letterbox::ToScreen(Vec2 surfacePoint) const { return (surfacePoint - Vec2(origin)) * SCREEN_SIZE / Vec2(size); }

Vec2 Letterbox::ToSurface(Vec2 screenPoint) const { return Vec2(origin) + screenPoint * Vec2(size) / SCREEN_SIZE; }

}  // namespace hx
