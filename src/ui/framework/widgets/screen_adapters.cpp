#include "ui/framework/widgets/screen_adapters.h"

#include "app/screen_size.h"
#include "engine/core/log.h"

namespace hx {

REGISTER_COMPONENT(UIAdapater);
REGISTER_COMPONENT(UIFullAdapter);

void ScreenCover::Describe(Fields& fields) {
    fields("scaleWhenMoreWidth", scaleWhenMoreWidth)("scaleWhenMoreHeight", scaleWhenMoreHeight);
}

void ScreenCover::Adpate() {
    const Vec2 screen(ScreenSize::width(), ScreenSize::height());
    Log::Info("Screen.width: {0}, Screen.height: {1}", screen.x, screen.y);
    if (const std::optional<float> scale = ScaleFor(screen)) GetTransform().SetLocalScale(Vec3(*scale));
}

std::optional<float> ScreenCover::ScaleFor(Vec2 screen) const {
    const float pixelsPerUnit = std::min(screen.x / DesignResolution.x, screen.y / DesignResolution.y);
    const Vec2 needed = screen / (_pictureSize * pixelsPerUnit);
    const bool isTaller = needed.y > needed.x;
    if (!(isTaller ? scaleWhenMoreHeight : scaleWhenMoreWidth)) return std::nullopt;
    return isTaller ? needed.y : needed.x;
}

}  // namespace hx
