#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Steps every bullet that has its scene object: flight, hits, bounces and its end. It owns the hit memory,
/// BulletCollisionData.
class BulletMoveSystem final : public System {
public:
    void OnUpdate() override;

private:
    void OnCreate() override;
};

}  // namespace hx
