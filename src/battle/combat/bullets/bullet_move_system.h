#pragma once

#include <vector>

#include "engine/ecs/system.h"

namespace hx {

/// Steps every bullet that has its scene object, and plays the animation of those that wait at their goal. It owns the
/// hit memory, BulletCollisionData.
class BulletMoveSystem final : public System {
public:
    void OnUpdate() override;

private:
    void OnCreate() override;

    std::vector<Entity> _touched;
};

}  // namespace hx
