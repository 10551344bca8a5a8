#pragma once

#include <optional>

#include "engine/core/math.h"

namespace hx {

class Camera;
class Renderer;
class WorldText;

/// Where a label of the world lies on the screen, in pixels from the bottom left, as the camera shows it now.
Rect ScreenFootprint(WorldText& label, const Camera& camera);
/// The same for a picture; nothing for a renderer that does not know its size.
std::optional<Rect> ScreenFootprint(const Renderer& picture, const Camera& camera);

}  // namespace hx
