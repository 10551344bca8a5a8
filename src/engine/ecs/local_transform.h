#pragma once

#include "engine/core/math.h"

namespace hx {

class World;

/// Where an entity stands. `scale` is for the rules to read: scene objects take theirs from LocalScale alone.
struct LocalTransform {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
};

/// The scale of the scene object attached to an entity.
struct LocalScale {
    Vec3 value{1, 1, 1};

    /// These mirror the object along its own z and x axes.
    bool flipZ = false;
    bool flipX = false;
};

/// Copies each entity's position, rotation and LocalScale, if it has one, onto the Transform attached to it.
void WriteBackTransforms(const World& world);

}  // namespace hx
