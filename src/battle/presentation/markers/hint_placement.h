#pragma once

#include <span>
#include <vector>

#include "battle/presentation/markers/hint_layout.h"
#include "engine/core/math.h"

namespace hx {

/// Where the hints for targets out of view stand, in pixels of the screen: each on the edge of the open part, on the
/// line from its middle to the target, moved along that edge only as far as it takes to keep clear of the corners
/// and of the other hints. A hint that would stand on a target in view near its edge, whose cage it would hide,
/// moves aside of it, into a corner's room if it must. The places come in the order of the targets.
std::vector<Vec2> PlaceHints(std::span<const Vec2> targets, const Rect& open, const HintRules& rules,
                             std::span<const Vec2> seen = {});

/// Between pixels of the screen and the space of the HUD's root, which spans the screen from its origin to twice the
/// root's position.
Vec3 HintOnCanvas(Vec2 pixel);
Vec2 HintOnScreen(Vec3 onCanvas);

}  // namespace hx
