/*
 * Applies the standard rotation matrix after converting degrees to radians, so (1, 0) turned by 90
 * becomes about (0, 1).
 */
#include "app/util/extension_math.h"

namespace hx {

Vec2 Extension::Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * DEG_TO_RAD);
    const float cosine = std::cos(degrees * DEG_TO_RAD);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace hx
