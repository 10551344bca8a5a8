#pragma once

#include <span>

#include "engine/core/math.h"

namespace hx {

/// What a floating number has to keep clear of as it first shows, in pixels of the screen.
struct NumberSurroundings {
    /// The part of the screen that the number may take at its settled size: the screen, less the room of its pop.
    Rect room;
    /// How far it rises over its life.
    float risePixels = 0;
    /// How far it grows on each side while it pops.
    Vec2 popRoom{0};
    /// The labels that it must not cover, and the HUD's controls, which it had better not cover either.
    std::span<const Rect> labels;
    std::span<const Rect> controls;
    /// The figures that the player looks for among the numbers, such as the hero's, which it had better leave in sight.
    std::span<const Rect> figures;
};

/// The shift from where a number was shown to the nearest place where it lies clear of the others, within the room
/// for the whole of its rise. The places tried stand in its own widths and heights from there: first straight above,
/// where it would rise to anyway, then to the sides. Near an edge, the places that would leave the room give way to
/// places farther inwards, so a number at the screen's side has as many to choose from as one in the middle.
Vec2 PlaceNumber(const Rect& shown, const NumberSurroundings& around);

}  // namespace hx
