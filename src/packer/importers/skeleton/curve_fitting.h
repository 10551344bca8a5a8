#pragma once

#include <span>
#include <vector>

#include "engine/animation/skeleton/skeleton_clip.h"

namespace hx {

/// How a value travels to a key from the one before it.
enum class Approach {
    /// Flows through the keys without overshooting them.
    Smooth,
    /// Starts from rest and arrives at full speed.
    In,
    /// Starts at full speed and comes to rest.
    Out,
    Linear,
    /// Jumps on arrival.
    Step,
};

/// A value at a time, as an animator writes it.
struct Keyframe {
    float time = 0;
    float value = 0;
    Approach approach = Approach::Smooth;
};

/// The cubics through keyframes whose times rise. A `cyclic` curve keeps its speed from its last key into its first.
std::vector<CurveKey> FitCurve(std::span<const Keyframe> frames, bool cyclic);

}  // namespace hx
