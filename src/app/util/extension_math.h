#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace hx {

/// Small operations on vectors and numbers.
namespace Extension {

/// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);
inline Vec3 Z0(Vec3 v) { return {v.x, v.y, 0}; }
inline Vec3 Y0(Vec3 v) { return {v.x, 0, v.z}; }
inline bool ApproximatelyEquals(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

}  // namespace Extension
}  // namespace hx
