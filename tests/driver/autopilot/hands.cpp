/*
 * Taps widgets by their current touch point, then lets half a second of game time run, and turns
 * world positions into screen points.
 */
#include "driver/autopilot/hands.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace hx {

bool TryTap(GameDriver& game, const RectTransform& widget) {
    constexpr float ANSWER_SECONDS = 0.5f;
    const std::optional<Vec2> point = FindTouchPoint(widget);
    if (!point) return false;
    game.Tap(*point);
    game.Wait(ANSWER_SECONDS);
    return true;
}

bool TryTap(GameDriver& game, std::string_view name) {
    // Ends at the first successful tap, so one widget at most is tapped.
    return std::ranges::any_of(FindWidgets(name), [&](const auto& widget) { return TryTap(game, *widget); });
}

Vec2 ScreenPointOf(Vec3 worldPosition) { return {Camera::Main()->WorldToScreenPoint(worldPosition)}; }

}  // namespace hx
