#pragma once

#include "engine/navigation/square_root.h"

namespace hx {

/// Overlaps below this are left alone, which lets a packed crowd come to rest.
inline constexpr float TOLERATED_OVERLAP = 0.002f;

/// How far two agents whose radii together make `reach` overlap, as the crowd works it out.
inline float OverlapOf(float reach, float distanceSquared) { return reach - SquareRoot(distanceSquared); }

/// The square distance beyond which two agents of that reach surely overlap by less than is tolerated, and by at most
/// a few floats less than where they first do not. It lets the pushes tell most pairs that are apart without the
/// square root. A reach short of the tolerated overlap is apart at any distance; one that is too long to bound, or no
/// number, gives a bound that no distance passes.
float ClearDistanceSquared(float reach);

}  // namespace hx
