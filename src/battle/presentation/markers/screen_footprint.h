#pragma once

#include <optional>

#include "engine/core/math.h"

namespace hx {

class Camera;
class Renderer;
class Transform;
class World;
class WorldText;

/// Where a label of the world lies on the screen, in pixels from the bottom left, as the camera shows it now.
Rect ScreenFootprint(WorldText& label, const Camera& camera);
/// The same for a picture; nothing for a renderer that does not know its size.
std::optional<Rect> ScreenFootprint(const Renderer& picture, const Camera& camera);
/// Where a unit's body stands on the screen, from the transform at its feet: the box that a unit of its scale fills.
/// The bounds of a skeleton take in every attachment of its rig, and are several times the figure that it draws.
Rect BodyFootprint(const Transform& feet, const Camera& camera);
/// The hero's body on the screen, while its figure shows in the world's fight.
std::optional<Rect> HeroFootprint(const World& world, const Camera& camera);

}  // namespace hx
