/*
 * Computes how far a picture must be scaled to cover the screen, given the canvas scale that fits
 * the design, and applies that to the object. When the flag for the screen's shape is off, the
 * object keeps its scale.
 */
#include "ui/framework/widgets/screen_adapters.h"

#include "app/base/logging/log_manager.h"
#include "app/screen_size.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ScreenCover>();

}  // namespace

REGISTER_COMPONENT(UIAdapater);
REGISTER_COMPONENT(UIFullAdapter);

void ScreenCover::Describe(Fields& fields) {
    fields("scaleWhenMoreWidth", scaleWhenMoreWidth)("scaleWhenMoreHeight", scaleWhenMoreHeight);
}

void ScreenCover::Adpate() {
    const Vec2 screen(ScreenSize::width(), ScreenSize::height());
    LOG.InfoFormat("Screen.width: {0}, Screen.height: {1}", screen.x, screen.y);
    if (const std::optional<float> scale = ScaleFor(screen)) GetTransform().SetLocalScale(Vec3(*scale));
}

std::optional<float> ScreenCover::ScaleFor(Vec2 screen) const {
    // The screen holds the whole design: by its width when it is narrower, by its height otherwise.
    const float aspect = screen.x / screen.y;
    const float pixelsPerUnit =
        aspect < UIAdapater::ScreenRateStandard ? screen.x / DesignResolution.x : screen.y / DesignResolution.y;
    // On a screen of 1080 by 2400 a unit is one pixel. A 1080 by 2160 picture needs 1 across and
    // 1.11 down, and the larger factor is taken so that no edge stays bare. The 1668 by 2688
    // background gets 0.89.
    const Vec2 needed = screen / (_pictureSize * pixelsPerUnit);
    const bool isTaller = aspect < _pictureSize.x / _pictureSize.y;
    if (!(isTaller ? scaleWhenMoreHeight : scaleWhenMoreWidth)) return std::nullopt;
    return isTaller ? needed.y : needed.x;
}

}  // namespace hx
